#pragma once

#include <QString>

#include "foundation/config/login_type.h"

/// The user who is signed in.
namespace UMO {

inline int g_iUserID = 0;
inline LoginType g_LoginType = LoginType::None;
inline QString g_strAccount = "";
inline QString g_strLoginKey = "";
inline int g_iPoint = 0;
inline int g_iRole = 1;
inline int g_iLevel = 1;
/// The user's seat at the current table.
inline int g_iPosition = 0;

}  // namespace UMO
