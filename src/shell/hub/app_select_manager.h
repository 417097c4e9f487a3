#pragma once

#include "foundation/config/json.h"
#include "rules/game_table.h"
#include "scenes/select/select_manager.h"

/// Makes the offline hub this game's: the record and the items that the web service mirrors, and the way to a game.
class AppSelectManager : public SelectManager {
    Q_OBJECT

public:
    void InitSingle() override;
    Task<> HttpRecoverSingleRecord() override;
    Task<> HttpPostSingleRecord() override;
    Task<> HttpGetItemInfo() override;
    void ReadSingleRecordData() override;
    QList<int> GetRankType() const override;
    void SingleBtnAction(bool isBattle) override;

protected:
    Task<bool> Init() override;

private:
    void RestoreRecord(const Json& record);
    /// Merges the service's view of one item into the device's. True when it holds a grant, to be acknowledged.
    bool UpdateItemInfo(const Json& json, const QString& item) const;
    static void OnSingleMode(bool isBattle, GameMode mode);
};
