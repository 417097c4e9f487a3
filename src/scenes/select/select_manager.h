#pragma once

#include <QList>
#include <QPointer>

#include <functional>

#include "platform/player/rank_data.h"
#include "scenes/base/base_scene.h"

class SelectContent;

/// The entry point of the hub between the welcome scene and the tables. Online the hub leads to a game server; offline
/// it leads to a game on the device, which the game supplies through the virtual operations.
class SelectManager : public BaseScene {
    Q_OBJECT
    Q_MOC_INCLUDE("scenes/select/select_content.h")

public:
    static inline QPointer<SelectManager> Instance;

    /// Fixed for the visit.
    bool IsOnline = false;
    /// What the member centre shows: the statistics, and the point history with its oldest value first.
    QList<::RecordData> RecordData;
    QList<int> TracePoint;
    /// The device had no offline record before this visit.
    bool IsNewPlayer = false;
    /// An offline record was moved onto this device, and its items have not been fetched yet.
    bool IsTransfer = false;

    Task<> OnInitialize(std::any data, ProgressSink progress) override;
    Task<> OnEnter() override;
    bool BackBtnAction() override;

    void UpdateAccount(const QString& account) { emit OnAccountChanged(account); }
    void UpdatePoint(int point) { emit OnPointChanged(point); }
    /// Makes `role` the player's. Leave `UMO::g_iRole` alone before this call: a role that it holds is no change.
    void UpdateRole(int role) { emit OnRoleChanged(role); }

    /// Free points for a rewarded advert. `onSuccess` runs once the player has been told of them.
    Task<> RewardBtnAction(std::function<void()> onSuccess);

    /// Makes the device's own player the user.
    virtual void InitSingle();
    virtual Task<> HttpRecoverSingleRecord() { return {}; }
    virtual Task<> HttpPostSingleRecord() { return {}; }
    virtual Task<> HttpGetItemInfo() { return {}; }
    /// Refills `RecordData` from the device's counters.
    virtual void ReadSingleRecordData() {}
    virtual QList<int> GetRankType() const { return {}; }
    /// Leads to a game against the computer or, with `isBattle`, between two people on this device.
    virtual void SingleBtnAction(bool /*isBattle*/) {}

signals:
    void OnAccountChanged(const QString& account);
    void OnPointChanged(int point);
    void OnRoleChanged(int role);

protected:
    void Awake() override;

private:
    Task<> HttpRewardPoint(std::function<void()> onSuccess);

    VIEW_FIELD(SelectContent*, m_Content);
};
