#include "services/ads/ad_channel.h"

#include "services/consent/google_ump_manager.h"

bool AdChannel::IsReady() {
    if (!m_OnShowDone.IsPending() && m_Advert && m_Advert->IsReady()) return true;
    Load();
    return false;
}

void AdChannel::Load() {
    // A load during a show would replace the advert on screen, whose caller would then wait for ever.
    if (m_isLoading || m_OnShowDone.IsPending() || !GoogleUMPManager::CanRequestAds()) return;
    m_isLoading = true;
    PrepareLoad();
    m_Advert->Load(m_Inbox.Once([this](const KitOutcome& error) { OnLoadAnswer(error); }));
}

void AdChannel::OnLoadAnswer(const KitOutcome& error) {
    m_isLoading = false;
    if (error) {
        OnLoadFailed(*error);
    } else {
        OnLoaded();
    }
}

void AdChannel::Show(const AdManager::Callback& onDone) {
    if (!IsReady()) return Tell(onDone, false);

    // An advert can be ready before the answer to its load has come through.
    m_Inbox.Clear();
    m_isLoading = false;
    m_isRewarded = false;
    m_OnShowDone.Expect(onDone);
    m_Advert->Show(m_Inbox.Each([this](ShowNotice notice) { OnShowNotice(notice); }));
}

void AdChannel::OnShowNotice(ShowNotice notice) {
    switch (notice) {
        case ShowNotice::Failed: return EndShow(false);
        case ShowNotice::Closed: return EndShow(m_Format == AdFormat::Interstitial || m_isRewarded);
        case ShowNotice::Rewarded:
            m_isRewarded = true;
            if (EndsWithReward()) EndShow(true);
    }
}

void AdChannel::EndShow(bool answer) {
    m_Inbox.Clear();
    auto onDone = std::exchange(m_OnShowDone, {});
    OnShowEnded();
    Load();
    onDone.Answer(answer);
}
