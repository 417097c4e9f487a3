#include "platform/messages.h"

#include <QRegularExpression>

#include "foundation/popup/confirm_dialog.h"
#include "foundation/popup/progress.h"
#include "foundation/popup/toast.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text/extensions_localization.h"
#include "platform/popups.h"

Task<> Global::ShowMessage(Node* parent, QString message, FormatArgs args) {
    co_await Popups::Ask<MessageDialog>("GameMessageDialog", parent, false, [&](MessageDialog& dialog, auto answer) {
        dialog.InitMessage(message, args, [answer] {
            SoundManager::ConfirmSound();
            answer.Set(true);
        });
    });
}

Task<bool> Global::ShowConfirm(Node* parent, const QString& message, const FormatArgs& args) {
    return Popups::Ask<ConfirmDialog>("GameConfirmDialog", parent, false, [&](ConfirmDialog& dialog, auto answer) {
        const auto reply = [answer](bool isYes) {
            isYes ? SoundManager::ConfirmSound() : SoundManager::CancelSound();
            answer.Set(isYes);
        };
        dialog.InitConfirm(message, args, [reply] { reply(true); }, [reply] { reply(false); });
    });
}

void Global::ShowToast(Node* parent, const QString& message, double duration) {
    ShowToast(parent, message, {}, duration);
}

void Global::ShowToast(Node* parent, const QString& message, const FormatArgs& args, double duration) {
    Popups::Create<Toast>("Toast", parent, [&](Toast& toast) { toast.Init(message, args, duration); });
}

Progress* Global::ShowProgress(Node* parent, bool isNoMask) {
    return Popups::Open<Progress>("GameProgress", parent, [&](Progress& progress) {
        progress.Init();
        progress.IsNoMask = isNoMask;
    });
}

QString Global::KeepWhole(QString text) {
    // A word joiner, which nothing shows, after each hyphen and after a slash that does not end a name, as the one
    // that begins a path ("/home", "~/", "(/srv"): what is left to break at are the spaces and the slashes between a
    // path's names.
    static const QRegularExpression kNoBreakAfter("(-|(?<![\\w.+-])/)(?=\\S)");
    return text.replace(kNoBreakAfter, QString("\\1") + QChar(0x2060));
}

QString Global::MakeLangKey(const QString& key) { return ExtensionsLocalization::kReferencePrefix.toString() + key; }

QString Global::MakeLangKey(const QString& table, const QString& key) {
    return MakeLangKey(table.isEmpty() ? key : table + ':' + key);
}
