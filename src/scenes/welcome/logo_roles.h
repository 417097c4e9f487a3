#pragma once

#include <QString>

#include <array>

/// One of the figures that stand around the logo in login mode.
struct LogoRoleInfo {
    int iRole;
    /// The depth relative to the table: a negative one is behind it.
    int iZOrder;
    int iAngle;
    float fScale;
    /// From the bottom centre of the logo group to the figure's feet.
    float fShiftX;
    float fShiftY;
};

inline constexpr int kLogoRoleCount = 5;
using LogoRoles = std::array<LogoRoleInfo, kLogoRoleCount>;

/// The figures from back to front. `welcomeRole` is the operator's list of role ids from front to back, separated by
/// commas; unless it names a built-in role for each figure, the usual ones stay.
LogoRoles MakeLogoRoles(const QString& welcomeRole);
