#pragma once

#include "services/ads/ad_kits.h"
#include "services/ads/ad_manager.h"
#include "services/kit/inbox.h"
#include "services/kit/pending_answer.h"

/// Loads and shows one full-screen advert at a time, for both formats and both networks. A network adds what it
/// loads and how it goes on after a load or a show. The kit's answers come through inboxes, so whatever a hook does
/// "at once" is a frame after the call that caused it, and never recurses.
class AdChannel {
public:
    explicit AdChannel(AdFormat format) : m_Format(format) {}
    virtual ~AdChannel() = default;

    /// Starts a load when the answer is no.
    bool IsReady();
    /// Does nothing while a load or a show is under way, or while the user's consent is lacking.
    void Load();
    /// `onDone` is called once; with false at once when nothing is ready.
    void Show(const AdManager::Callback& onDone);

protected:
    /// Leaves the advert that is to be loaded in `m_Advert`.
    virtual void PrepareLoad() = 0;
    virtual void OnLoaded() {}
    virtual void OnLoadFailed(const KitError& error) = 0;
    /// Whether the reward ends a show, or the show goes on until the advert is closed.
    virtual bool EndsWithReward() const = 0;
    /// Comes before the next load, which comes before the caller's answer.
    virtual void OnShowEnded() = 0;

    const AdFormat m_Format;
    std::unique_ptr<Advert> m_Advert;

private:
    void OnLoadAnswer(const KitOutcome& error);
    void OnShowNotice(ShowNotice notice);
    void EndShow(bool answer);

    bool m_isLoading = false;
    bool m_isRewarded = false;
    PendingAnswer<AdManager::Callback> m_OnShowDone;
    /// Cleared when a show begins and when it ends: what the kit says of an earlier step no longer counts.
    Inbox m_Inbox;
};
