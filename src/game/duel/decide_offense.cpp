/*
 * Drives the panel through one duel: ShowChoose clears it and offers the buttons, ShowReady lays a
 * face-down piece, ShowForce reveals a pick and ShowResult slides the outcome across. A click only
 * plays a sound and emits OnDecideOffense; the panel changes when one of the Show methods is
 * called. Players and observers share these methods, which look at App::g_isObserver to choose the
 * nodes they use.
 */
#include "game/duel/decide_offense.h"

#include "engine/tween/tweens.h"
#include "foundation/text/extensions_localization.h"
#include "platform/state/managers.h"
#include "platform/state/user.h"
#include "shell/game_state.h"

REGISTER_QML_TYPE(DecideOffense);

namespace {

constexpr double kFadeSeconds = 0.2;
constexpr double kSlideSeconds = 0.5;
constexpr double kRestSeconds = 1;

/// The pictures of the black soldier, chariot and general. The red ones follow the seven black.
constexpr std::array kBlackPieceID{1, 4, 7};
constexpr int kPicturesPerColor = 7;

}  // namespace

void DecideOffense::Awake() {
    for (size_t i = 0; i < s_Force.size(); ++i) {
        // Each lambda copies its own force, so the buttons have to stand in the order of s_Force
        // and be at least as many.
        connect(m_Button.at(i), &YButton::OnClick, this, [this, force = s_Force[i]] {
            UMO::g_Sound->PlayOK();
            emit OnDecideOffense(force);
        });
    }
    Reset();
}

void DecideOffense::Reset() {
    for (Node* part : QList<Node*>{m_Title, m_Player, m_MyChoose, m_MyResult, m_Observer, m_Result}) {
        part->SetActive(false);
    }
    for (PieceImage* piece : m_ObserverPiece + QList{m_MyPiece, m_RivalPiece}) {
        piece->SetVisible(false);
        piece->SetPiece(PieceImage::kBack);
    }
}

void DecideOffense::ShowChoose() {
    Reset();
    View()->SetActive(true);
    m_Title->SetActive(true);
    if (App::g_isObserver) {
        m_Observer->SetActive(true);
    } else {
        m_Player->SetActive(true);
        m_MyChoose->SetActive(true);
        for (qsizetype i = 0; i < m_Button.size(); ++i) {
            // The faces for colour 1 follow a full set for colour 0: with three buttons, the
            // second one takes sprite 1 + 3 * 1 = 4 when the player is red.
            m_Button[i]->GetNormalImage()->SetSprite(
                m_ForceSprite.at(i + m_Button.size() * Color.at(UMO::g_iPosition)));
        }
    }
    Tweens::Fade(View(), 1, kFadeSeconds).From(0.0);
}

void DecideOffense::ShowReady(int position) {
    PieceImage* piece = PieceOfOther(position);
    piece->SetPiece(PieceImage::kBack);
    piece->SetVisible(true);
}

Task<> DecideOffense::ShowForce(int position, Force force) {
    const int id = ForceToPieceID(position, force);
    // A pick that isn't the player's own turns over on the table, and the caller gets the task of
    // that opening. The player's own piece is simply put face up, with nothing to wait for.
    if (App::g_isObserver || position != UMO::g_iPosition) return PieceOfOther(position)->Open(id);

    m_MyChoose->SetActive(false);
    m_MyResult->SetActive(true);
    m_MyPiece->SetPiece(id);
    m_MyPiece->SetVisible(true);
    return {};
}

Task<> DecideOffense::ShowResult(QString key) {
    ExtensionsLocalization::SetLocalizedImage(m_Result, "Game", key);
    m_Result->SetActive(true);
    m_Result->SetNativeSize();
    // Half of both widths puts the picture just past the edge: one 400 wide on a panel of 1000
    // travels from -700 over 0 to 700. SetNativeSize has to come first, because the width enters
    // this sum.
    const double outside = (m_Result->width() + View()->width()) / 2;
    m_Result->SetAnchoredX(-outside);
    co_await Tween::Sequence(View())
        .Append(Tweens::MoveX(m_Result, 0, kSlideSeconds).SetEase(Ease::OutQuad))
        .AppendInterval(kRestSeconds)
        .Append(Tweens::MoveX(m_Result, outside, kSlideSeconds).SetEase(Ease::InQuad));
    m_Result->SetActive(false);
}

int DecideOffense::ForceToPieceID(int position, Force force) const {
    if (!IsPickable(force)) return PieceImage::kBack;
    // Only a pickable force may get here, as at() throws beyond the three entries. The force after
    // Soldier gives 4 in black and 4 + 7 = 11 in red.
    return kBlackPieceID.at(int(force) - int(Force::Soldier)) + kPicturesPerColor * Color.at(position);
}

// For a player the position is ignored, since there is just one rival.
PieceImage* DecideOffense::PieceOfOther(int position) const {
    return App::g_isObserver ? m_ObserverPiece.at(position) : m_RivalPiece;
}
