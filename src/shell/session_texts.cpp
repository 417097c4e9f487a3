#include "shell/session_texts.h"

#include "foundation/text/y_util_localization.h"

namespace {

QString Common(const QString& key, const FormatArgs& args = {}) {
    return YUtilLocalization::GetLocalizedString("UMOCommon", key, args);
}

}  // namespace

QString App::BetText(int bet) { return bet == 0 ? Common("SessionBet1") : Common("SessionBet2", {bet}); }

QString App::SpeedText(int speed) { return Common(Format(u"SessionSpeed{0}", {qint64{speed} + 1})); }

QString App::OnOffText(bool isOn) { return Common(isOn ? "SessionOn" : "SessionOff"); }
