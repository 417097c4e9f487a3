#include "engine/view/graphic.h"

#include <QCache>
#include <QPainter>
#include <QSGRectangleNode>
#include <QSGTexture>

#include "engine/view/screen.h"
#include "engine/view/texture_node.h"

namespace {

constexpr int kLargestTexture = 8192;
constexpr qsizetype kRecentRasterBytes = 4 << 20;
/// Blending layer upon layer loses a little alpha to rounding.
constexpr int kNearlyOpaque = 250;

std::span<QRgb> Pixels(QImage& image) {
    return {reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb)};
}

/// The renderer skips whatever lies behind a picture that has no alpha.
void DropUnusedAlpha(QImage& image) {
    if (std::ranges::all_of(Pixels(image), [](QRgb pixel) { return qAlpha(pixel) >= kNearlyOpaque; })) {
        for (QRgb& pixel : Pixels(image)) pixel |= qRgba(0, 0, 0, 255);
        image.reinterpretAsFormat(QImage::Format_RGB32);
    }
}

void Desaturate(QImage& image) {
    for (QRgb& pixel : Pixels(image)) {
        const int gray = qGray(pixel);
        pixel = qRgba(gray, gray, gray, qAlpha(pixel));
    }
}

QRectF Part(const QRectF& whole, const QRectF& fraction) {
    return {whole.x() + fraction.x() * whole.width(), whole.y() + fraction.y() * whole.height(),
            fraction.width() * whole.width(), fraction.height() * whole.height()};
}

}  // namespace

Graphic::Graphic(QQuickItem* parent) : Node(parent) {
    setFlag(ItemHasContents);
    connect(&Screen::Instance(), &Screen::PixelScaleChanged, this, &Graphic::Refit);
    connect(&Screen::Instance(), &Screen::ResizingEnded, this, [this] {
        if (m_isMisfit) Repaint();
    });
}

void Graphic::SetColor(const QColor& color) {
    if (color == m_Color) return;
    m_isStale = m_isStale || color.rgb() != m_Color.rgb();
    m_Color = color;
    update();
    emit colorChanged();
}

void Graphic::SetGrayscale(bool grayscale) {
    if (std::exchange(m_isGrayscale, grayscale) != grayscale) Repaint();
}

void Graphic::Repaint() {
    m_isStale = true;
    UpdateWhenVisible();
}

void Graphic::Refit() {
    m_isMisfit = true;
    UpdateWhenVisible();
}

void Graphic::UpdateWhenVisible() {
    if (isVisible()) {
        update();
    } else {
        m_isUpdateDeferred = true;
    }
}

QImage Graphic::Rasterize(qreal pixelsPerUnit) const {
    const QRectF area = PaintedArea();
    const QSize pixels = (area.size() * pixelsPerUnit).toSize();
    QImage image(pixels.expandedTo({1, 1}).boundedTo({kLargestTexture, kLargestTexture}),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // An image keeps the engine that painted it, and with it the buffers of the largest path, for as long as it
        // lives. The texture lives long, so it is painted through a view of its pixels that takes the engine along.
        QImage canvas(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(image.width() / area.width(), image.height() / area.height());
        painter.translate(-area.topLeft());
        Paint(painter);
    }
    if (m_isGrayscale) Desaturate(image);
    DropUnusedAlpha(image);
    return image;
}

qreal Graphic::PixelsPerUnit() const {
    // Something shown enlarged gets twice the pixels. Smaller steps would repaint whatever pulses or bounces.
    const qreal usual = Screen::Instance().PixelScale();
    const qreal shown = QLineF(mapToScene({0, 0}), mapToScene({0, 1})).length() * window()->devicePixelRatio();
    return shown > usual * 1.15 ? usual * 2 : usual;
}

std::shared_ptr<QSGTexture> Graphic::Texture(qreal pixelsPerUnit) const {
    const auto upload = [this](const QImage& image) {
        return std::shared_ptr<QSGTexture>(window()->createTextureFromImage(image));
    };
    const QString look = Look();
    if (look.isEmpty()) return upload(Rasterize(pixelsPerUnit));

    static QHash<QString, std::weak_ptr<QSGTexture>> inUse;
    static QCache<QString, QImage> recent(kRecentRasterBytes);
    const QString key = look + QString::asprintf("|%gx%g@%g|%x|%d", width(), height(), pixelsPerUnit, m_Color.rgb(),
                                                 static_cast<int>(m_isGrayscale));
    if (auto texture = inUse.value(key).lock()) return texture;

    const QImage image = recent.contains(key) ? *recent[key] : Rasterize(pixelsPerUnit);
    recent.insert(key, new QImage(image), image.sizeInBytes());
    inUse.removeIf([](const decltype(inUse)::iterator& entry) { return entry->expired(); });
    const auto texture = upload(image);
    inUse.insert(key, texture);
    return texture;
}

QSGNode* Graphic::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    std::unique_ptr<QSGNode> node(old);
    if (!isVisible()) {
        // Much of a template is never shown; it is painted when it is. What is hidden gives its texture back.
        m_isUpdateDeferred = true;
        return nullptr;
    }
    if (Part(PaintedArea(), ShownFraction()).isEmpty() || m_Color.alpha() == 0) return nullptr;

    const bool wasPlain = !dynamic_cast<TextureNode*>(old);
    if (!old || wasPlain != IsPlainColor()) {
        node.reset(IsPlainColor() ? static_cast<QSGNode*>(window()->createRectangleNode()) : new TextureNode(window()));
        m_isStale = true;
    }
    if (IsPlainColor()) {
        auto& fill = static_cast<QSGRectangleNode&>(*node);
        fill.setRect(Part(PaintedArea(), ShownFraction()));
        fill.setColor(m_Color);
    } else {
        ShowTexture(static_cast<TextureNode&>(*node));
    }
    return node.release();
}

void Graphic::ShowTexture(TextureNode& node) {
    // While the window's edge is being dragged the old texture is stretched.
    if (m_isStale || (m_isMisfit && !Screen::Instance().IsResizing())) {
        m_isStale = m_isMisfit = false;
        m_fPixelsPerUnit = PixelsPerUnit();
        node.SetTexture(Texture(m_fPixelsPerUnit));
    }
    const QSize pixels = node.TextureSize();
    node.Place(Part(QRectF({}, pixels), ShownFraction()), Part(TextureArea(pixels, m_fPixelsPerUnit), ShownFraction()));
    node.setOpacity(m_Color.alphaF());
}

QRectF Graphic::TextureArea(QSize pixels, qreal pixelsPerUnit) const {
    // The texture's size was rounded. Shown at just that size, it needs no filtering.
    QRectF area = PaintedArea();
    if (pixels == (area.size() * pixelsPerUnit).toSize()) area.setSize(QSizeF(pixels) / pixelsPerUnit);
    return area;
}

QRectF Graphic::DrawnRect() const {
    // One that is due to be painted will be painted at the scale that it is shown at.
    const qreal pixelsPerUnit = m_isStale || m_isMisfit ? PixelsPerUnit() : m_fPixelsPerUnit;
    const QSize pixels = (PaintedArea().size() * pixelsPerUnit).toSize();
    const QRectF inScene = mapRectToScene(Part(TextureArea(pixels, pixelsPerUnit), ShownFraction()));
    const qreal ratio = window() ? window()->devicePixelRatio() : 1;
    return {inScene.topLeft() * ratio, inScene.size() * ratio};
}

void Graphic::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemVisibleHasChanged && (!data.boolValue || std::exchange(m_isUpdateDeferred, false))) update();
    Node::itemChange(change, data);
}

void Graphic::geometryChange(const QRectF& now, const QRectF& before) {
    Node::geometryChange(now, before);
    if (now.size() != before.size()) Refit();
}
