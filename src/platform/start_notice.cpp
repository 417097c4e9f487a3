#include "platform/start_notice.h"

#include <algorithm>

#include "foundation/text/y_util_localization.h"
#include "platform/messages.h"

namespace {

using Subject = StartRefusal::Subject;

constexpr auto kTable = "UMOCommon";

std::optional<StartRefusal> s_Refusal;

QString Text(const char* key, const FormatArgs& args = {}) {
    return Global::KeepWhole(YUtilLocalization::GetLocalizedString(kTable, key, args));
}

using Why = RefusalTelling::Why;
using Way = RefusalTelling::Way;

/// Each cause's sentence, with the path it names as {0} and the owner, group, target or system's words as {1}.
struct CauseText {
    Why why;
    const char* key;
};
constexpr CauseText kCauses[] = {
    {Why::Link, "StartWhyLink"},
    {Why::DanglingLink, "StartWhyDanglingLink"},
    {Why::ForeignLink, "StartWhyForeignLink"},
    {Why::NotPlainFile, "StartWhyNotPlainFile"},
    {Why::NotFolder, "StartWhyNotFolder"},
    {Why::NotSocket, "StartWhyNotSocket"},
    {Why::OtherUsers, "StartWhyOtherUsers"},
    {Why::GroupCanWrite, "StartWhyGroupCanWrite"},
    {Why::UserCanWrite, "StartWhyUserCanWrite"},
    {Why::AllCanWrite, "StartWhyAllCanWrite"},
    {Why::CantBeWritten, "StartWhyCantBeWritten"},
    {Why::CantBeEntered, "StartWhyCantBeEntered"},
    {Why::CantBeWrittenOrEntered, "StartWhyCantBeWrittenOrEntered"},
    {Why::NoPermission, "StartWhyNoPermission"},
    {Why::ReadOnlyDevice, "StartWhyReadOnlyDevice"},
    {Why::NoSpace, "StartWhyNoSpace"},
    {Why::System, "StartWhySystem"},
    {Why::NotUtf8, "StartWhyNotUtf8"},
    {Why::EmptyPath, "StartWhyEmptyPath"},
    {Why::ForeignListener, "StartWhyForeignListener"},
    {Why::NoAnswer, "StartWhyNoAnswer"},
    {Why::Configuration, "StartWhyConfiguration"},
};

/// Each way out's sentence, with what it names as {0}.
struct WayText {
    Way way;
    const char* key;
};
constexpr WayText kWays[] = {
    {Way::Command, "StartAdviceCommand"},
    {Way::DataDir, "StartAdviceDataDir"},
    {Way::FreeSpace, "StartAdviceFreeSpace"},
    {Way::MoveAside, "StartAdviceMoveAside"},
    {Way::MoveAsideAndRestart, "StartAdviceMoveAsideAndRestart"},
    {Way::MissingFolder, "StartAdviceMissingFolder"},
    {Way::Wait, "StartAdviceWait"},
    {Way::Again, "StartAdviceAgain"},
    {Way::Configuration, "StartAdviceConfiguration"},
};

QString Named(const RefusalTelling::Cause& cause) {
    const FileFlaw& flaw = cause.flaw;
    switch (cause.why) {
        case Why::OtherUsers:
        case Why::UserCanWrite: return flaw.owner;
        case Why::GroupCanWrite: return flaw.group;
        case Why::DanglingLink: return flaw.target;
        case Why::System: return flaw.InWords();
        default: return {};
    }
}

QString Reason(const RefusalTelling& told) {
    QStringList sentences;
    for (const RefusalTelling::Cause& cause : told.causes) {
        const char* key = std::ranges::find(kCauses, cause.why, &CauseText::why)->key;
        sentences += Text(key, {cause.flaw.path, Named(cause)});
    }
    // One a line, which reads the same in every language.
    return sentences.join('\n');
}

QString WayOut(const RefusalTelling& told) {
    // Each command of a chain on a line of its own, which none then shares with the middle of another.
    QString what = told.what;
    if (told.way == Way::Command) what.replace(" && ", " &&\n");
    return Text(std::ranges::find(kWays, told.way, &WayText::way)->key, {what});
}

}  // namespace

void Global::RefuseStart(std::optional<StartRefusal> refusal) { s_Refusal = std::move(refusal); }

const std::optional<StartRefusal>& Global::StartRefused() { return s_Refusal; }

Task<> Global::ShowStartRefused(Node* parent, const StartRefusal& refusal) {
    const bool isConfiguration = refusal.subject == Subject::Configuration;
    const RefusalTelling told = refusal.Told();
    return ShowMessage(parent, MakeLangKey(kTable, isConfiguration ? "StartRefusedConfiguration" : "StartRefused"),
                       {Reason(told), WayOut(told)});
}
