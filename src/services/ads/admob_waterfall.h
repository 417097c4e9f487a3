#pragma once

#include <array>

#include "engine/core/task.h"
#include "services/ads/ad_channel.h"

/// One format's units on AdMob, and the order in which its loading strategy tries them. Unit 0 is the normal one,
/// which nearly always fills; the later, "high" ones pay better and fill less often.
///
///     NormalOnly  the normal unit
///     HighFirst   round the high units; the normal one while the game is waiting to show
///     FillFirst   once through the high units, then the normal one
///     Both        the normal unit on channel 0 and, beside it, round the high units on channel 1
class AdmobWaterfall {
public:
    /// The last two are the format's settings in the facade.
    AdmobWaterfall(AdFormat format, const AdManager::AdLoadingStrategy& strategy, bool& isLoadToShow);

    void SetUnits(const QStringList& units) { m_lstUnitID = units; }
    void Load();
    bool IsReady() { return ReadyChannel() != nullptr; }
    void Show(const AdManager::Callback& onDone);
    void CancelRetries();
    /// The unit that each channel holds, as "[0, 2]"; -1 for none.
    QString LoadedIndex() const;

private:
    class Channel : public AdChannel {
    public:
        Channel(AdFormat format, AdmobWaterfall& waterfall) : AdChannel(format), m_Waterfall(waterfall) {}

        int LoadedIndex() const { return m_iLoadedIndex; }
        void CancelRetry() { m_Retry.Cancel(); }

    private:
        void PrepareLoad() override;
        void OnLoaded() override { m_iLoadedIndex = m_iRequestedIndex; }
        void OnLoadFailed(const KitError& error) override;
        bool EndsWithReward() const override { return false; }
        void OnShowEnded() override;
        Task<> Retry();

        AdmobWaterfall& m_Waterfall;
        int m_iRequestedIndex = 0;
        int m_iLoadedIndex = -1;
        CancelSource m_Retry;
    };

    bool UsesBothChannels() const { return m_Strategy == AdManager::AdLoadingStrategy::Both; }
    Channel* ReadyChannel();
    bool AsksHighUnit(const Channel& channel) const;
    int UnitIndexFor(const Channel& channel) const;
    void MoveOnAfterFailure(const Channel& channel);

    const AdManager::AdLoadingStrategy& m_Strategy;
    bool& m_isLoadToShow;
    QStringList m_lstUnitID;
    int m_iHighIndex = 1;
    std::array<Channel, 2> m_Channels;
};

/// A request for `unitID`, with the do-not-sell marker when the user has opted out.
AdRequest MakeAdmobRequest(const QString& unitID);
