/*
 * Decides which unit a format requests next and when a failed request is repeated. Both channels
 * share one high-unit index and the load-to-show flag. A load fixes its unit in PrepareLoad, a
 * failure moves the index on in Retry, and the end of a show puts index and flag back to the
 * start.
 */
#include "services/ads/admob_waterfall.h"

#include "engine/core/format.h"
#include "engine/core/wait.h"
#include "foundation/util/log.h"
#include "services/ads/ad_back_end.h"
#include "services/consent/google_ump_manager.h"

using enum AdManager::AdLoadingStrategy;

AdRequest MakeAdmobRequest(const QString& unitID) {
    AdRequest request{unitID};
    if (GoogleUMPManager::IsCCPAOptOut()) request.extras["rdp"] = "1";
    return request;
}

AdmobWaterfall::AdmobWaterfall(AdFormat format, const AdManager::AdLoadingStrategy& strategy, bool& isLoadToShow)
    : m_Strategy(strategy), m_isLoadToShow(isLoadToShow), m_Channels{Channel(format, *this), Channel(format, *this)} {}

void AdmobWaterfall::Load() {
    if (UsesBothChannels()) m_Channels[1].Load();
    m_Channels[0].Load();
}

void AdmobWaterfall::Show(const AdManager::Callback& onDone) {
    if (Channel* channel = ReadyChannel()) return channel->Show(onDone);
    Tell(onDone, false);
}

void AdmobWaterfall::CancelRetries() {
    for (Channel& channel : m_Channels) channel.CancelRetry();
}

QString AdmobWaterfall::LoadedIndex() const {
    return QString("[%1, %2]").arg(m_Channels[0].LoadedIndex()).arg(m_Channels[1].LoadedIndex());
}

// Asking is not passive: a channel that is not ready starts a load. The high unit goes first, and
// when it is ready channel 0 is not asked.
AdmobWaterfall::Channel* AdmobWaterfall::ReadyChannel() {
    if (UsesBothChannels() && m_Channels[1].IsReady()) return &m_Channels[1];
    return m_Channels[0].IsReady() ? &m_Channels[0] : nullptr;
}

bool AdmobWaterfall::AsksHighUnit(const Channel& channel) const {
    if (UsesBothChannels()) return &channel == &m_Channels[1];
    return (m_Strategy == HighFirst || m_Strategy == FillFirst) && !m_isLoadToShow;
}

int AdmobWaterfall::UnitIndexFor(const Channel& channel) const {
    // With a single unit, index 1 is out of range and the normal unit 0 is taken.
    return AsksHighUnit(channel) && m_iHighIndex < m_lstUnitID.size() ? m_iHighIndex : 0;
}

void AdmobWaterfall::MoveOnAfterFailure(const Channel& channel) {
    if (m_Strategy != HighFirst && !AsksHighUnit(channel)) return;
    // With units 0 to 2 the index goes from 1 to 2, then reaches 3. HighFirst and Both return to
    // 1; FillFirst raises the flag instead, which holds it on unit 0 until a show ends.
    if (++m_iHighIndex < m_lstUnitID.size()) return;
    if (m_Strategy == FillFirst) {
        m_isLoadToShow = true;
    } else {
        m_iHighIndex = 1;
    }
}

void AdmobWaterfall::Channel::PrepareLoad() {
    // A readiness query can start this load while a retry still waits; that retry must not follow
    // it.
    CancelRetry();
    m_Advert.reset();
    // Kept apart from the shared index, which may move before the answer comes.
    m_iRequestedIndex = m_Waterfall.UnitIndexFor(*this);
    m_Advert = Kit<AdmobKit>().MakeAdvert(m_Format, MakeAdmobRequest(m_Waterfall.m_lstUnitID.value(m_iRequestedIndex)));
}

void AdmobWaterfall::Channel::OnLoadFailed(const KitError& error) {
    const QStringView text = m_Format == AdFormat::Interstitial
                                 ? u"Interstitial ad failed to load an ad with error: {0}"
                                 : u"Rewarded ad failed to load an ad with error: {0}";
    YUtil::LogError(Format(text, {error.message}));
    m_Retry.Add(Retry());
}

Task<> AdmobWaterfall::Channel::Retry() {
    if (!m_Waterfall.m_isLoadToShow) co_await Delay(kAdRetryDelay);
    m_Waterfall.MoveOnAfterFailure(*this);
    Load();
}

// Runs before the next load, which therefore begins again at the first high unit.
void AdmobWaterfall::Channel::OnShowEnded() {
    m_Advert.reset();
    m_iLoadedIndex = -1;
    m_Waterfall.m_iHighIndex = 1;
    m_Waterfall.m_isLoadToShow = false;
}
