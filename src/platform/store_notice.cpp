#include "platform/store_notice.h"

#include <QScopeGuard>
#include <QTimer>

#include "engine/core/wait.h"
#include "engine/device/preferences.h"
#include "engine/scene/navigator.h"
#include "foundation/store/sqlite.h"
#include "foundation/text/y_util_localization.h"
#include "platform/messages.h"
#include "platform/state/screen_roots.h"

namespace {

constexpr auto kTable = "UMOCommon";

QString Reason(const StoreFault& fault) {
    return YUtilLocalization::GetLocalizedString(kTable, StoreFault::Told(fault.cause).key, {fault.detail});
}

QString Text(const char* key, const FormatArgs& args = {}) {
    return YUtilLocalization::GetLocalizedString(kTable, key, args);
}

/// The message in the language in effect: what happened, why, the file, and what the player can do.
Task<> Show(Node* parent, const StoreFault& fault, const char* what, const QString& advice) {
    return Global::ShowMessage(parent, Global::MakeLangKey(kTable, what),
                               {Global::KeepWhole(LineWord(fault.file)), Reason(fault), advice});
}

/// What the player can do about the fault, at the start or while the game goes on, in the words of the way out that
/// the fault gives.
QString Advice(const StoreFault& fault, bool isAtStart) {
    const StoreFault::WayOut wayOut = fault.Remedy();
    const StoreFault::WayTelling told = StoreFault::Told(wayOut.step);
    return Text(isAtStart ? told.atStart : told.inPlay, {Global::KeepWhole(wayOut.command)});
}

/// The refusal that is still to be told, the settings' file where a change to them can't be kept and that is still to
/// be told, and whether a message for them is on its way.
std::optional<StoreFault> s_Untold;
std::optional<FileFlaw> s_UntoldSettings;
bool s_isTelling = false;

bool CanHoldAMessage() { return !Navigator::Instance().IsChanging() && Global::FindTopRoot(); }

Task<> TellUntold();

/// Never from inside the write that failed, nor from a flow that is unwinding.
void TellLater() {
    s_isTelling = true;
    QTimer::singleShot(0, [] { TellUntold(); });
}

Task<> TellUntold() {
    // The scene may go before the player has closed the message: the next one shows it again.
    const auto again = qScopeGuard([] { s_Untold || s_UntoldSettings ? TellLater() : void(s_isTelling = false); });
    while (s_UntoldSettings) {
        co_await WaitUntil(CanHoldAMessage);
        const StoreFault fault = StoreFault::FromFlaw(*s_UntoldSettings);
        co_await Show(nullptr, fault, "SettingsNotKept",
                      Text("SettingsAdviceCommand", {Global::KeepWhole(MendingCommand({*s_UntoldSettings}))}));
        s_UntoldSettings.reset();
    }
    while (s_Untold) {
        co_await WaitUntil(CanHoldAMessage);
        const StoreFault fault = *s_Untold;
        co_await Show(nullptr, fault, "StoreWriteFailed", Advice(fault, false));
        if (s_Untold == fault) s_Untold.reset();
    }
}

}  // namespace

Task<> Global::ShowStoreUnopened(Node* parent, const StoreFault& fault) {
    return Show(parent, fault, "StoreOpenFailed", Advice(fault, true));
}

void Global::WatchStore() {
    SQLite::GetInstance().RefusedWrites([](const StoreFault& fault) {
        s_Untold = fault;
        if (!s_isTelling) TellLater();
    });
    Preferences::RefusedChanges([](const FileFlaw& flaw) {
        s_UntoldSettings = flaw;
        if (!s_isTelling) TellLater();
    });
}

// Only the store's own refusal: a change of settings that can't be kept loses no game.
bool Global::IsTellingRefusedWrite() { return s_Untold.has_value(); }
