#include "engine/assets/sprite.h"

#include <QCache>
#include <QPainter>
#include <QSemaphore>
#include <QSvgRenderer>
#include <QThreadPool>

#include "engine/assets/assets.h"

namespace {

/// From this many pixels on a drawing is worth sharing among the cores.
constexpr int kLargePicture = 400 * 400;
constexpr int kMostBands = 6;

std::optional<QByteArray> ReadArt(const QString& key) { return Assets::Read("art/" + key + ".svg"); }

/// Parsed drawings whose size was asked for: most are painted soon after. One that has painted keeps every path that
/// it flattened, which can take more memory than its picture, so it is not kept after painting.
QCache<QString, QSvgRenderer>& Measured() {
    static QCache<QString, QSvgRenderer> measured(48);
    return measured;
}

std::unique_ptr<QSvgRenderer> Parse(const QString& key) {
    const auto source = ReadArt(key);
    if (!source) {
        qWarning("There is no art %s", qPrintable(key));
        return nullptr;
    }
    return std::make_unique<QSvgRenderer>(*source);
}

/// The threads that paint large art beside the calling one. Each thread that allocates gets a heap of its own, which
/// it keeps, so there are no more of them than there are bands.
QThreadPool& Painters() {
    static QThreadPool* const pool = [] {
        auto* painters = new QThreadPool;
        painters->setMaxThreadCount(std::max(1, std::min(QThread::idealThreadCount(), kMostBands) - 1));
        return painters;
    }();
    return *pool;
}

/// Draws into the painter's image in horizontal bands, all at once, the last one on the calling thread. A renderer
/// keeps state, so each band has its own.
void RenderInBands(const QByteArray& source, const QPainter& painter, const QRectF& target) {
    auto& image = *static_cast<QImage*>(painter.device());
    const int bands = std::min(Painters().maxThreadCount() + 1, image.height());
    const auto paintBand = [&](int i) {
        const int top = image.height() * i / bands;
        QImage band(image.scanLine(top), image.width(), image.height() * (i + 1) / bands - top, image.bytesPerLine(),
                    image.format());
        QPainter bandPainter(&band);
        bandPainter.setRenderHints(painter.renderHints());
        bandPainter.setTransform(painter.transform() * QTransform::fromTranslate(0, -top));
        QSvgRenderer(source).render(&bandPainter, target);
    };
    QSemaphore done;
    for (int i = 0; i < bands - 1; ++i) {
        Painters().start([&, i] {
            const QSemaphoreReleaser finished(done);
            paintBand(i);
        });
    }
    paintBand(bands - 1);
    done.acquire(bands - 1);
}

}  // namespace

bool Sprite::Exists(const QString& key) { return ReadArt(key).has_value(); }

QString Sprite::Identity() const { return m_Image.isNull() ? m_Key : QString::number(m_Image.cacheKey()); }

QSizeF Sprite::Size() const {
    if (m_Key.isEmpty()) return m_Image.size();
    static QHash<QString, QSizeF> sizes;
    if (!sizes.contains(m_Key)) {
        std::unique_ptr<QSvgRenderer> drawing = Parse(m_Key);
        sizes.insert(m_Key, drawing ? drawing->defaultSize() : QSizeF(0, 0));
        if (drawing) Measured().insert(m_Key, drawing.release());
    }
    return sizes.value(m_Key);
}

void Sprite::Paint(QPainter& painter, const QRectF& target) const {
    const QSize pixels = painter.transform().mapRect(target).size().toSize().expandedTo({1, 1});
    if (!m_Image.isNull()) {
        // QPainter samples four pixels at most, which makes a large photograph grainy.
        const bool isShrunk = pixels.width() < m_Image.width();
        painter.drawImage(target,
                          isShrunk ? m_Image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : m_Image);
    } else if (qint64{pixels.width()} * pixels.height() >= kLargePicture && Exists(m_Key)) {
        Measured().remove(m_Key);  // Each band parses its own.
        RenderInBands(*ReadArt(m_Key), painter, target);
    } else if (!m_Key.isEmpty()) {
        const std::unique_ptr<QSvgRenderer> drawing =
            Measured().contains(m_Key) ? std::unique_ptr<QSvgRenderer>(Measured().take(m_Key)) : Parse(m_Key);
        if (drawing) drawing->render(&painter, target);
    }
}

QImage Sprite::Render(QSize pixels) const {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    Paint(painter, image.rect());
    return image;
}
