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

using Cause = StoreFault::Cause;

constexpr auto kTable = "UMOCommon";

struct CauseText {
    Cause cause;
    const char* key;
};
constexpr CauseText kReasons[] = {
    {Cause::NoSpace, "StoreWhyNoSpace"},
    {Cause::Damaged, "StoreWhyDamaged"},
    {Cause::NoPermission, "StoreWhyPermission"},
    {Cause::ReadOnly, "StoreWhyReadOnly"},
    {Cause::Unreadable, "StoreWhyUnreadable"},
    {Cause::SymbolicLink, "StoreWhyLink"},
    {Cause::NotPlainFile, "StoreWhyNotPlain"},
    {Cause::OtherUsers, "StoreWhyOtherUser"},
    {Cause::Moved, "StoreWhyMoved"},
    {Cause::PathTooLong, "StoreWhyPathTooLong"},
    {Cause::NoFolder, "StoreWhyNoFolder"},
    {Cause::System, "StoreWhySystem"},
};

QString Reason(const StoreFault& fault) {
    const char* key = std::ranges::find(kReasons, fault.cause, &CauseText::cause)->key;
    return YUtilLocalization::GetLocalizedString(kTable, key, {fault.detail});
}

QString Text(const char* key, const FormatArgs& args = {}) {
    return YUtilLocalization::GetLocalizedString(kTable, key, args);
}

/// The message in the language in effect: what happened, why, the file, and what the player can do.
Task<> Show(Node* parent, const StoreFault& fault, const char* what, const QString& advice) {
    return Global::ShowMessage(parent, Global::MakeLangKey(kTable, what),
                               {Global::KeepWhole(fault.file), Reason(fault), advice});
}

/// What the player can do about a store that can't be opened, in the words of the way out that the fault gives.
QString AdviceUnopened(const StoreFault& fault) {
    using Step = StoreFault::WayOut::Step;
    const StoreFault::WayOut wayOut = fault.Remedy();
    switch (wayOut.step) {
        case Step::FreeSpace: return Text("StoreAdviceFreeSpace");
        case Step::ShorterPath: return Text("StoreAdviceShorterPath");
        case Step::RunCommand: return Text("StoreAdviceCommand", {Global::KeepWhole(wayOut.command)});
        case Step::SeeToTheFile: break;
    }
    return Text("StoreAdviceKept");
}

/// What the player can do about writes that are refused while the game goes on.
QString AdviceRefused(const StoreFault& fault) {
    using Step = StoreFault::WayOut::Step;
    const StoreFault::WayOut wayOut = fault.Remedy();
    switch (wayOut.step) {
        case Step::FreeSpace: return Text("StoreAdviceSaveLater");
        case Step::RunCommand: return Text("StoreAdviceGoOnCommand", {Global::KeepWhole(wayOut.command)});
        // A path too long for the store is found as it opens, never during play.
        case Step::ShorterPath:
        case Step::SeeToTheFile: break;
    }
    return Text("StoreAdviceGoOn");
}

/// The refusal that is still to be told, the settings' file where a change to them can't be kept and that is still to
/// be told, and whether a message for them is on its way.
std::optional<StoreFault> s_Untold;
std::optional<QString> s_UntoldSettings;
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
        const StoreFault fault{Cause::ReadOnly, *s_UntoldSettings, {}};
        co_await Show(nullptr, fault, "SettingsNotKept",
                      Text("SettingsAdviceCommand", {Global::KeepWhole(fault.Remedy().command)}));
        s_UntoldSettings.reset();
    }
    while (s_Untold) {
        co_await WaitUntil(CanHoldAMessage);
        const StoreFault fault = *s_Untold;
        co_await Show(nullptr, fault, "StoreWriteFailed", AdviceRefused(fault));
        if (s_Untold == fault) s_Untold.reset();
    }
}

}  // namespace

Task<> Global::ShowStoreUnopened(Node* parent, const StoreFault& fault) {
    return Show(parent, fault, "StoreOpenFailed", AdviceUnopened(fault));
}

void Global::WatchStore() {
    SQLite::GetInstance().RefusedWrites([](const StoreFault& fault) {
        s_Untold = fault;
        if (!s_isTelling) TellLater();
    });
    Preferences::RefusedChanges([](const QString& file) {
        s_UntoldSettings = file;
        if (!s_isTelling) TellLater();
    });
}

// Only the store's own refusal: a change of settings that can't be kept loses no game.
bool Global::IsTellingRefusedWrite() { return s_Untold.has_value(); }
