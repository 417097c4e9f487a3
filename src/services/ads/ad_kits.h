#pragma once

#include <QMap>
#include <QPoint>
#include <QSizeF>

#include <memory>
#include <variant>

#include "services/kit/kit.h"

enum class AdFormat { Interstitial, Reward };
enum class ShowNotice { Failed, Rewarded, Closed };

/// A full-screen advert of either network. Destroying the object destroys the advert.
class Advert {
public:
    virtual ~Advert() = default;

    virtual void Load(const KitAnswer& onLoaded) { onLoaded(NotAvailable()); }
    /// Loaded, not yet shown and not expired.
    virtual bool IsReady() const { return false; }
    virtual void Show(const std::function<void(ShowNotice)>& onNotice) { onNotice(ShowNotice::Failed); }
};

/// A banner of either network, on screen from when it has loaded until the object is destroyed.
class Banner {
public:
    virtual ~Banner() = default;

    /// A banner refreshes itself, and answers again each time.
    virtual void Load(const KitAnswer& onLoaded) { onLoaded(NotAvailable()); }
    virtual QSizeF PixelSize() const { return {0, 0}; }
    /// In density-independent units from the top left corner.
    virtual void MoveTo(QPoint /*position*/) {}
};

struct AdRequest {
    QString unitID;
    QMap<QString, QString> extras;
};

class AdmobKit {
public:
    virtual ~AdmobKit() = default;

    virtual void Initialize(const std::function<void(bool hasStatus)>& onComplete) { onComplete(false); }
    /// An advert that is good for one load and one show.
    virtual std::unique_ptr<Advert> MakeAdvert(AdFormat, const AdRequest&) { return std::make_unique<Advert>(); }
    /// An anchored adaptive banner at (0, 0), as wide as the screen is in its current orientation.
    virtual std::unique_ptr<Banner> MakeBanner(const AdRequest&) { return std::make_unique<Banner>(); }
};

class LevelPlayKit {
public:
    enum class Preset { TopCenter, BottomCenter };

    struct BannerConfig {
        QSizeF size;
        /// A point is in pixels from the top left corner.
        std::variant<Preset, QPointF> position;
    };

    virtual ~LevelPlayKit() = default;

    virtual void Initialize(const QString& /*appKey*/, const KitAnswer& onDone) { onDone(NotAvailable()); }
    /// An advert that can be loaded again and again.
    virtual std::unique_ptr<Advert> MakeAdvert(AdFormat, const QString& /*unitID*/) {
        return std::make_unique<Advert>();
    }
    /// The banner size at full width, in density-independent units.
    virtual QSizeF AdaptiveBannerSize() const { return {0, 0}; }
    virtual std::unique_ptr<Banner> MakeBanner(const QString& /*unitID*/, const BannerConfig&) {
        return std::make_unique<Banner>();
    }
};
