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

/// Valid until the next call. A drawing is parsed once for its size and again used for its first raster soon after,
/// so a few recent ones are enough.
QSvgRenderer* Drawing(const QString& key) {
    static QCache<QString, QSvgRenderer> recent(48);
    if (QSvgRenderer* drawing = recent.object(key)) return drawing;
    const auto source = ReadArt(key);
    if (!source) {
        qWarning("There is no art %s", qPrintable(key));
        return nullptr;
    }
    auto* drawing = new QSvgRenderer(*source);
    recent.insert(key, drawing);
    return drawing;
}

/// Draws into the painter's image in horizontal bands, all at once. A renderer keeps state, so each band has its own.
void RenderInBands(const QByteArray& source, const QPainter& painter, const QRectF& target) {
    auto& image = *static_cast<QImage*>(painter.device());
    const int bands = std::min({QThread::idealThreadCount(), kMostBands, image.height()});
    QSemaphore done;
    for (int i = 0; i < bands; ++i) {
        const int top = image.height() * i / bands;
        const int height = image.height() * (i + 1) / bands - top;
        const QTransform transform = painter.transform() * QTransform::fromTranslate(0, -top);
        QThreadPool::globalInstance()->start([&, height, transform, rows = image.scanLine(top)] {
            const QSemaphoreReleaser finished(done);
            QImage band(rows, image.width(), height, image.bytesPerLine(), image.format());
            QPainter bandPainter(&band);
            bandPainter.setRenderHints(painter.renderHints());
            bandPainter.setTransform(transform);
            QSvgRenderer(source).render(&bandPainter, target);
        });
    }
    done.acquire(bands);
}

}  // namespace

bool Sprite::Exists(const QString& key) { return ReadArt(key).has_value(); }

QString Sprite::Identity() const { return m_Image.isNull() ? m_Key : QString::number(m_Image.cacheKey()); }

QSizeF Sprite::Size() const {
    if (m_Key.isEmpty()) return m_Image.size();
    static QHash<QString, QSizeF> sizes;
    if (!sizes.contains(m_Key)) {
        const QSvgRenderer* drawing = Drawing(m_Key);
        sizes.insert(m_Key, drawing ? drawing->defaultSize() : QSizeF(0, 0));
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
        RenderInBands(*ReadArt(m_Key), painter, target);
    } else if (QSvgRenderer* drawing = m_Key.isEmpty() ? nullptr : Drawing(m_Key)) {
        drawing->render(&painter, target);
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
