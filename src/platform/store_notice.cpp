#include "platform/store_notice.h"

#include <QScopeGuard>
#include <QTimer>

#include "engine/core/wait.h"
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

/// The message in the language in effect: what happened, why, the file, and what the player can do.
Task<> Show(Node* parent, const StoreFault& fault, const char* what, const char* advice) {
    const FormatArgs args{Global::KeepWhole(fault.file), Reason(fault),
                          YUtilLocalization::GetLocalizedString(kTable, advice)};
    return Global::ShowMessage(parent, Global::MakeLangKey(kTable, what), args);
}

/// The refusal that is still to be told, and whether a message for it is on its way.
std::optional<StoreFault> s_Untold;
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
    const auto again = qScopeGuard([] { s_Untold ? TellLater() : void(s_isTelling = false); });
    while (s_Untold) {
        co_await WaitUntil(CanHoldAMessage);
        const StoreFault fault = *s_Untold;
        const bool isSpace = fault.cause == Cause::NoSpace;
        co_await Show(nullptr, fault, "StoreWriteFailed", isSpace ? "StoreAdviceSaveLater" : "StoreAdviceGoOn");
        if (s_Untold == fault) s_Untold.reset();
    }
}

}  // namespace

Task<> Global::ShowStoreUnopened(Node* parent, const StoreFault& fault) {
    return Show(parent, fault, "StoreOpenFailed",
                fault.cause == Cause::NoSpace ? "StoreAdviceFreeSpace" : "StoreAdviceKept");
}

void Global::WatchStore() {
    SQLite::GetInstance().RefusedWrites([](const StoreFault& fault) {
        s_Untold = fault;
        if (!s_isTelling) TellLater();
    });
}

bool Global::IsTellingRefusedWrite() { return s_isTelling; }
