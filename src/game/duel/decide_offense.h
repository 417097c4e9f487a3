#pragma once

#include "foundation/widgets/y_button.h"
#include "game/widgets/piece_image.h"
#include "rules/duel.h"
#include "rules/seat.h"

/// The duel for the first move: each side picks a force in secret, and both are revealed together. The panel only
/// shows it; whoever plays the server's part judges it.
class DecideOffense : public Component {
    Q_OBJECT
    VIEW_FIELD(Node*, m_Title);
    VIEW_FIELD(Node*, m_Player);
    VIEW_FIELD(Node*, m_Observer);
    VIEW_FIELD(Node*, m_MyChoose);
    VIEW_FIELD(Node*, m_MyResult);
    VIEW_FIELD(PieceImage*, m_MyPiece);
    VIEW_FIELD(PieceImage*, m_RivalPiece);
    /// By position.
    VIEW_FIELD(QList<PieceImage*>, m_ObserverPiece);
    /// In the order of s_Force.
    VIEW_FIELD(QList<YButton*>, m_Button);
    /// The buttons' faces in black, then in red.
    VIEW_FIELD(QStringList, m_ForceSprite);
    VIEW_FIELD(Picture*, m_Result);

public:
    /// The colour of each position's pieces.
    PerSeat<int> Color{0, 1};

    /// Empties the panel.
    void Reset();
    void ShowChoose();
    bool IsChoosing() const { return m_Title->isVisible(); }
    /// Another player has picked: their piece appears face down.
    void ShowReady(int position);
    Task<> ShowForce(int position, Force force);
    /// Slides a picture of the table "Game" across the panel.
    Task<> ShowResult(QString key);
    /// The back of a piece for a force that can't be picked.
    int ForceToPieceID(int position, Force force) const;

signals:
    void OnDecideOffense(Force force);

protected:
    void Awake() override;

private:
    PieceImage* PieceOfOther(int position) const;
};
