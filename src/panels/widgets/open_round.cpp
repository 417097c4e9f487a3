/*
 * Writes the same round caption for both states of the switch.
 */
#include "panels/widgets/open_round.h"

REGISTER_QML_TYPE(OpenRound);

void OpenRound::SetRound(int round) {
    for (Label* caption : {m_RoundOn, m_RoundOff}) caption->SetLocalized({"UMOCommon", "SessionRound2"}, {round});
}
