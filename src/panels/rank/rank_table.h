#pragma once

#include "engine/view/label.h"
#include "panels/rank/rank_type_table.h"
#include "panels/widgets/user_icon.h"
#include "panels/widgets/user_level.h"

/// The ranked players.
class RankTable : public YTable<RankData> {
    Q_OBJECT

public:
    int CurrentType() const { return TypeTable->CurrentType; }

    const RankTypeTable* TypeTable = nullptr;
};

/// One player's standing. With a button, a tap shows their statistics.
class RankCell : public YTableCell<RankData> {
    Q_OBJECT

public:
    /// The index of the player's own row, which stands outside the list.
    static constexpr int kOwnRow = -1;

    void UpdateCell(YTable<RankData>* table, int index, const RankData& data) override;

protected:
    void Awake() override;

private:
    void ShowRank(const RankData& data);
    void ShowPlayer(const QString& name, int role, int userID, int level);
    Task<> OnClick();

    VIEW_FIELD(Picture*, m_RankImage);
    VIEW_FIELD(Label*, m_RankText);
    VIEW_FIELD(QStringList, m_Top3);
    VIEW_FIELD(Picture*, m_ValueBG);
    VIEW_FIELD(UserIcon*, m_Icon);
    VIEW_FIELD(Label*, m_Nickname);
    VIEW_FIELD(Label*, m_Value);
    VIEW_FIELD(UserLevel*, m_Level);
    OPTIONAL_FIELD(YButton*, m_Button, nullptr);

    QColor m_PlainValueColor;
    QString m_strUserID;
};
