/*
 * Drives dialogs through what is on screen: objects are found by name, tapped, and given time to
 * settle before the next step. Choose is the base of the other steps, and it throws when the name
 * is missing, so a test stops there instead of tapping nothing.
 */
#include "support/dialog_rig.h"

#include <QFile>

#include "engine/controls/input_field.h"
#include "engine/core/folders.h"
#include "engine/device/gallery.h"
#include "panels/member/delete_account_dialog.h"
#include "panels/rank/rank_panel.h"
#include "platform/popups.h"

namespace {

// Takes the path by value, so the coroutine's frame owns a copy for as long as it runs.
Task<QString> Pick(QString path) { co_return path; }

}  // namespace

void DialogRig::Choose(const QString& name) {
    const Node* node = FindNamed(name);
    if (!node) throw std::runtime_error("Nothing on screen is called " + name.toStdString());
    Tap(node);
    Settle();
}

InputField* DialogRig::Input(const QString& name) { return qobject_cast<InputField*>(FindNamed(name)); }

void DialogRig::Fill(const QString& name, const QString& text) {
    Input(name)->SetText("");
    Choose(name);
    Type(text);
}

void DialogRig::OfferFile(const QByteArray& contents) {
    QFile file(Folders::Data() + "/picked");
    if (!file.open(QFile::WriteOnly) || file.write(contents) < 0) throw std::runtime_error("Can't write the picture");
    // The file object closes on return, so the bytes are written out before the picker can be
    // asked. Each call overwrites the same file.
    Gallery::SetPicker([path = contents.isEmpty() ? QString() : file.fileName()] { return Pick(path); });
}

void DialogRig::OpenRanking(bool isOnline, const char* reply) {
    SignIn();
    StubScene("SceneSelect");
    GoToSelect(isOnline);
    QList<RankData> rows;
    UMO::FetchRankData(Json::parse(reply), rows);
    Popups::Open<RankPanel>("RankPanel", nullptr,
                            [&](auto& panel) { panel.InitRankPanel({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, rows); });
    Settle();
}

void DialogRig::OpenMember(bool isOnline, const QString& name) {
    GoToSelect(isOnline);
    AwaitFree();
    Choose(name);
}

void DialogRig::Leave() {
    Back();
    Settle();
}

QString DialogRig::AskToDelete() {
    Choose("Delete");
    const auto number = [](const char* name) {
        return Field<Label*>(Find<DeleteAccountDialog>(), name)->Text().toInt();
    };
    // Labels reading 3 and 4 give "7".
    return QString::number(number("m_Num1") + number("m_Num2"));
}
