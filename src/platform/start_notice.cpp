#include "platform/start_notice.h"

#include <cerrno>

#include "foundation/text/y_util_localization.h"
#include "platform/messages.h"

namespace {

using Kind = FileFlaw::Kind;
using Subject = StartRefusal::Subject;

constexpr auto kTable = "UMOCommon";

std::optional<StartRefusal> s_Refusal;

QString Text(const char* key, const FormatArgs& args = {}) {
    return Global::KeepWhole(YUtilLocalization::GetLocalizedString(kTable, key, args));
}

/// The flaw of a file or folder in a sentence of its own.
QString Reason(const FileFlaw& flaw) {
    switch (flaw.kind) {
        case Kind::Link: return Text("StartWhyLink", {flaw.path});
        case Kind::ForeignLink: return Text("StartWhyForeignLink", {flaw.path});
        case Kind::NotPlainFile: return Text("StartWhyNotPlainFile", {flaw.path});
        case Kind::NotFolder: return Text("StartWhyNotFolder", {flaw.path});
        case Kind::NotSocket: return Text("StartWhyNotSocket", {flaw.path});
        case Kind::OtherUsers: return Text("StartWhyOtherUsers", {flaw.path, flaw.owner});
        case Kind::GroupCanWrite: return Text("StartWhyGroupCanWrite", {flaw.path, flaw.group});
        case Kind::UserCanWrite: return Text("StartWhyUserCanWrite", {flaw.path, flaw.owner});
        case Kind::AllCanWrite: return Text("StartWhyAllCanWrite", {flaw.path});
        case Kind::System: break;
    }
    switch (flaw.error) {
        case EACCES:
        case EPERM:
        case EROFS: return Text("StartWhyNoPermission", {flaw.path});
        case ENOSPC:
        case EDQUOT: return Text("StartWhyNoSpace", {flaw.path});
        case ENOTDIR: return Text("StartWhyNotFolder", {flaw.path});
        default: return Text("StartWhySystem", {flaw.path, flaw.InWords()});
    }
}

QString Reason(const StartRefusal& refusal) {
    switch (refusal.subject) {
        case Subject::NameNotUtf8: return Text("StartWhyNotUtf8", {refusal.folder});
        case Subject::EmptyPath: return Text("StartWhyEmptyPath");
        case Subject::ForeignListener: return Text("StartWhyForeignListener", {refusal.flaw.path});
        case Subject::NoAnswer: return Text("StartWhyNoAnswer", {refusal.folder});
        case Subject::Configuration: return Text("StartWhyConfiguration", {refusal.flaw.path});
        default: return Reason(refusal.flaw);
    }
}

/// What the player can do: for the folder, a command where the user can put it right, and always another folder;
/// for a file in it, to move it aside.
QString WayOut(const StartRefusal& refusal) {
    switch (refusal.subject) {
        case Subject::DataFolder:
        case Subject::FolderAbove:
        case Subject::NewFolder: break;
        case Subject::NameNotUtf8:
        case Subject::EmptyPath: return Text("StartAdviceDataDir");
        case Subject::NoAnswer: return Text("StartAdviceWait");
        case Subject::Configuration: return Text("StartAdviceConfiguration");
        case Subject::Locking: return Text("StartAdviceAgain");
        case Subject::Lock:
        case Subject::Settings:
        case Subject::Socket:
        case Subject::ForeignListener: return Text("StartAdviceMoveAside", {refusal.flaw.path});
    }
    const QString command = refusal.flaw.WayOut();
    if (!command.isEmpty()) return Text("StartAdviceCommand", {command});
    return Text(refusal.flaw.IsNoSpace() ? "StartAdviceFreeSpace" : "StartAdviceDataDir");
}

}  // namespace

void Global::RefuseStart(std::optional<StartRefusal> refusal) { s_Refusal = std::move(refusal); }

const std::optional<StartRefusal>& Global::StartRefused() { return s_Refusal; }

Task<> Global::ShowStartRefused(Node* parent, const StartRefusal& refusal) {
    const bool isConfiguration = refusal.subject == Subject::Configuration;
    return ShowMessage(parent, MakeLangKey(kTable, isConfiguration ? "StartRefusedConfiguration" : "StartRefused"),
                       {Reason(refusal), WayOut(refusal)});
}
