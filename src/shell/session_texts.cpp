/*
 * Turns a table's options into localized words or picture keys, and checks or cleans the text of
 * passwords and notes.
 */
#include "shell/session_texts.h"

#include <QRegularExpression>

#include "foundation/text/y_util_localization.h"
#include "platform/link/separators.h"

namespace {

QString Common(const QString& key, const FormatArgs& args = {}) {
    return YUtilLocalization::GetLocalizedString("UMOCommon", key, args);
}

/// Speeds and modes travel as 0 to 2, and their keys end in 1 to 3.
QString KeyOf(QStringView pattern, int index) { return Format(pattern, {std::clamp(index, 0, 2) + 1}); }

}  // namespace

QString App::BetText(int bet) { return bet == 0 ? Common("SessionBet1") : Common("SessionBet2", {bet}); }

// The index is clamped before 1 is added: speed 5 gives "SessionSpeed3" and -1 gives
// "SessionSpeed1".
QString App::SpeedText(int speed) { return Common(KeyOf(u"SessionSpeed{0}", speed)); }

QString App::OnOffText(bool isOn) { return Common(isOn ? "SessionOn" : "SessionOff"); }

TableEntry App::ModePicture(QStringView pattern, GameMode mode) {
    return {"Lobby", KeyOf(pattern, static_cast<int>(mode))};
}

bool App::IsKeypadPassword(const QString& password) {
    return std::ranges::all_of(password, [](QChar character) { return character >= u'0' && character <= u'9'; });
}

QString App::CleanNote(const QString& note) {
    // Single characters and whole CDATA markers go in one pass, so "]]'>" first becomes "]]>" and
    // needs a second pass. Each pass shortens the text, so the loop ends.
    static const QRegularExpression kForbidden(R"([%\\'"]|<!\[CDATA\[|\]\]>)");
    QString clean = StripSeparators(note);
    // A removal can bring the halves of another marker together.
    while (clean.contains(kForbidden)) clean.remove(kForbidden);
    // Trimmed last, because a removal can expose a space: "' tea" has become " tea" by now.
    return clean.trimmed();
}
