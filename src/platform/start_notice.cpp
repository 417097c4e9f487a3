#include "platform/start_notice.h"

#include "foundation/text/y_util_localization.h"
#include "platform/messages.h"

namespace {

using Subject = StartRefusal::Subject;

constexpr auto kTable = "UMOCommon";

std::optional<StartRefusal> s_Refusal;

QString Text(const char* key, const FormatArgs& args = {}) {
    return Global::KeepWhole(YUtilLocalization::GetLocalizedString(kTable, key, args));
}

using Way = RefusalTelling::Way;

QString Reason(const RefusalTelling& told) {
    QStringList sentences;
    for (const FileFlaw& cause : told.causes)
        sentences += Text(cause.Told().key, {LineWord(cause.path), cause.Named()});
    // One a line, which reads the same in every language.
    return sentences.join('\n');
}

QString WayOut(const RefusalTelling& told) {
    // Each command of a chain on a line of its own, which none then shares with the middle of another.
    QString what = told.what;
    if (told.way == Way::Command) what.replace(" && ", " &&\n");
    QString way = Text(RefusalTelling::Told(told.way).key, {what});
    if (!told.hidden.isEmpty()) way += '\n' + Text(RefusalTelling::kHidden.key, {told.hidden});
    return way;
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
