#pragma once

#include "engine/core/format.h"
#include "engine/core/task.h"
#include "scenes/base/busy_hold.h"

/// Something that the player gets for watching an advert.
struct RewardOffer {
    /// The confirmation's text, or a reference to it.
    QString question;
    FormatArgs args{};
    /// Called with true when the question is asked, and with false once it is declined or the advert is over.
    std::function<void(bool)> onEngaged{};
};

/// The whole way from a tap on a reward button to the end of its advert: the confirm sound, the busy test, the day's
/// allowance, the cool-down, readiness, the confirmation, the advert, and the count and time of an earned reward.
///
///     const BusyHold earned = co_await WatchRewardedAdvert({Global::MakeLangKey("RewardConfirmDoubleScore")});
///     if (!earned) co_return;
///
/// An earned reward gives the hold on the scene, overlay and all, under which the caller grants it. Every other way
/// gives none, and leaves the scene as it was found.
Task<BusyHold> WatchRewardedAdvert(RewardOffer offer);
