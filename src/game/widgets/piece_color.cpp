#include "game/widgets/piece_color.h"

#include "engine/assets/qml_types.h"
#include "rules/piece.h"

REGISTER_QML_TYPE(PieceColor);

void PieceColor::SetColor(int color) {
    if (color == Piece::ColorBlack || color == Piece::ColorRed) m_Color->SetSprite(m_ColorSprite.at(color));
}

void PieceColor::PlayParticle() {
    m_Particle->SetActive(true);
    // The burst ends with every part faded out. Put away, it gives its pictures back and costs no frame anything.
    const TrackEntry* burst = m_Particle->Play("Emit", false);
    if (!burst) return;
    connect(burst, &TrackEntry::Complete, m_Particle, [particle = m_Particle] { particle->SetActive(false); });
}
