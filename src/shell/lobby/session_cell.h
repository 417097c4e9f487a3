/*
 * Declares the lobby's list and the cell that draws a row of it, with the parts of the view that
 * the cell fills on each update.
 */
#pragma once

#include "foundation/widgets/y_table.h"
#include "panels/widgets/table_icon.h"
#include "panels/widgets/user_icon.h"
#include "panels/widgets/user_level.h"
#include "shell/session_data.h"

/// The lobby's list of tables.
class SessionTable : public YTable<SessionData> {
    Q_OBJECT
};

/// One table of the list. Each pair of sprites is off, then on.
class SessionCell : public YTableCell<SessionData> {
    Q_OBJECT

public:
    // The table and the index go unused, since the record carries its own table number.
    void UpdateCell(YTable<SessionData>* table, int index, const SessionData& session) override;
    void OnClick();
    void OnNote();

protected:
    void Start() override;

private:
    void ShowSettings();
    void ShowSeat(int seat);

    VIEW_FIELD(Picture*, m_BG);
    /// With people, then without.
    VIEW_FIELD(QStringList, m_BGSprite);
    VIEW_FIELD(TableIcon*, m_TableIcon);
    // Exactly one of this node and m_TableInfo is active after an update, depending on whether
    // anyone is at the table.
    VIEW_FIELD(Node*, m_Tap2Join);
    VIEW_FIELD(Node*, m_TableInfo);
    VIEW_FIELD(Label*, m_Speed);
    VIEW_FIELD(Label*, m_Bet);
    VIEW_FIELD(Picture*, m_Observable);
    VIEW_FIELD(QStringList, m_ObservableSprite);
    VIEW_FIELD(Label*, m_ObservableState);
    VIEW_FIELD(Picture*, m_Mode);
    VIEW_FIELD(Picture*, m_Chariot);
    VIEW_FIELD(QStringList, m_ChariotSprite);
    VIEW_FIELD(Picture*, m_Prisoner);
    VIEW_FIELD(QStringList, m_PrisonerSprite);
    // This list and the next three run in parallel and are indexed by seat, so each needs an entry
    // for every seat.
    VIEW_FIELD(QList<Node*>, m_Player);
    VIEW_FIELD(QList<UserIcon*>, m_UserIcon);
    VIEW_FIELD(QList<Label*>, m_UserName);
    VIEW_FIELD(QList<UserLevel*>, m_UserLevel);
    VIEW_FIELD(Label*, m_Note);
    VIEW_FIELD(Node*, m_Lock);
    VIEW_FIELD(YButton*, m_CellBtn);
    VIEW_FIELD(YButton*, m_NoteBtn);
    // Covers a table in use that is locked, whereas m_Lock marks one that has a password.
    VIEW_FIELD(Node*, m_Mask);
    SessionData m_Session;
};
