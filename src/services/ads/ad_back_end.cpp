#include "services/ads/ad_back_end.h"

#include "engine/core/format.h"
#include "engine/core/wait.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "foundation/config/lib_config.h"
#include "foundation/util/log.h"
#include "services/consent/google_ump_manager.h"
#include "services/kit/pending_answer.h"

using AdManager::BannerPosition;

namespace {

constexpr double kBaseDpi = 160;

/// How far a banner keeps from one edge of the content view.
int EdgeMargin(int systemBar, int cutout) {
    if (!YLibConfig::g_isSystemBarsVisible) return std::max(cutout, 0);
    return YLibConfig::g_isEdgeToEdge ? std::max(systemBar, cutout) : 0;
}

int RoomTaken(int cutout) {
    const int margin = YLibConfig::g_isSystemBarsVisible ? 0 : cutout;
    return static_cast<int>(static_cast<float>(margin) + AdManager::LastBannerHeight);
}

}  // namespace

AdBackEnd::AdBackEnd() : QObject(&Engine::Instance()) {}

void AdBackEnd::CreateBanner(const AdManager::Callback& onBannerLoaded) {
    if (m_Banner || !GoogleUMPManager::CanRequestAds()) return Tell(onBannerLoaded, false);
    m_Banner = MakeBanner();
    m_Banner->Load(
        m_BannerInbox.Each([this, onBannerLoaded](const KitOutcome& error) { OnBannerAnswer(error, onBannerLoaded); }));
}

void AdBackEnd::DestroyBanner() {
    m_ctsBanner.Cancel();
    m_BannerInbox.Clear();
    m_Banner.reset();
}

void AdBackEnd::OnBannerAnswer(const KitOutcome& error, const AdManager::Callback& onBannerLoaded) {
    const QSizeF size = error ? QSizeF(0, 0) : m_Banner->PixelSize();
    AdManager::LastBannerWidth = static_cast<float>(size.width());
    AdManager::LastBannerHeight = static_cast<float>(size.height());
    if (error) {
        YUtil::LogError(Format(u"Failed to load banner: [{0}] {1}", {error->code, error->message}));
        // Before the caller is told, so that a DestroyBanner from its callback stops the retry.
        m_ctsBanner.Add(RetryBanner(onBannerLoaded));
    } else {
        UpdateBannerPosition();
    }
    Tell(onBannerLoaded, !error);
}

Task<> AdBackEnd::RetryBanner(AdManager::Callback onBannerLoaded) {
    co_await Delay(kAdRetryDelay);
    DestroyBanner();
    CreateBanner(onBannerLoaded);
}

Insets AdBackEnd::GetAdInsets() {
    Insets insets;
    if (qFuzzyIsNull(AdManager::LastBannerHeight)) return insets;
    UpdateBannerPosition();
    const Insets& cutout = YLibConfig::g_DisplayCutoutInsets;
    if (AdManager::LastBannerPosition == BannerPosition::Top) insets.top = RoomTaken(cutout.top);
    if (AdManager::LastBannerPosition == BannerPosition::Bottom) insets.bottom = RoomTaken(cutout.bottom);
    return insets;
}

double AdBackEnd::Density() { return Device::Current().Dpi() / kBaseDpi; }

QPointF AdBackEnd::BannerCorner(BannerPosition position, QSizeF size) {
    const Insets& bars = YLibConfig::g_SystemBarsInsets;
    const Insets& cutout = YLibConfig::g_DisplayCutoutInsets;
    const QSizeF spare = YLibConfig::g_ContentViewSize - size;
    return {spare.width() / 2, position == BannerPosition::Top
                                   ? EdgeMargin(bars.top, cutout.top)
                                   : spare.height() - EdgeMargin(bars.bottom, cutout.bottom)};
}
