#include "engine/view/graphic.h"

#include <QCache>
#include <QPainter>
#include <QSGImageNode>
#include <QSGRectangleNode>

#include "engine/view/screen.h"

namespace {

constexpr int kLargestTexture = 8192;
constexpr qsizetype kRecentRasterBytes = 4 << 20;

/// The scene-graph side of a graphic: its alpha, with one child that is a texture or a plain rectangle.
struct GraphicNode : QSGOpacityNode {
    explicit GraphicNode(bool plain) : isPlain(plain) {}
    bool isPlain;
    std::shared_ptr<QSGTexture> texture;
};

void Desaturate(QImage& image) {
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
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
    connect(&Screen::Instance(), &Screen::PixelScaleChanged, this, &Graphic::Repaint);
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
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(image.width() / area.width(), image.height() / area.height());
    painter.translate(-area.topLeft());
    Paint(painter);
    painter.end();
    if (m_isGrayscale) Desaturate(image);
    return image;
}

qreal Graphic::PixelsPerUnit() const {
    // Something shown enlarged gets twice the pixels. Smaller steps would repaint whatever pulses or bounces.
    const qreal usual = Screen::Instance().PixelScale();
    const qreal shown = QLineF(mapToScene({0, 0}), mapToScene({0, 1})).length() * window()->devicePixelRatio();
    return shown > usual * 1.15 ? usual * 2 : usual;
}

std::shared_ptr<QSGTexture> Graphic::Texture() const {
    const qreal pixelsPerUnit = PixelsPerUnit();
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
    std::unique_ptr<GraphicNode> node(static_cast<GraphicNode*>(old));
    if (!isVisible()) {  // Much of a template is never shown; it is painted when it is.
        m_isUpdateDeferred = true;
        return node.release();
    }
    const QRectF area = Part(PaintedArea(), ShownFraction());
    if (area.isEmpty() || m_Color.alpha() == 0) return nullptr;

    if (!node || node->isPlain != IsPlainColor()) {
        node = std::make_unique<GraphicNode>(IsPlainColor());
        node->appendChildNode(node->isPlain ? static_cast<QSGNode*>(window()->createRectangleNode())
                                            : window()->createImageNode());
    }
    node->setOpacity(m_Color.alphaF());
    if (node->isPlain) {
        auto* fill = static_cast<QSGRectangleNode*>(node->firstChild());
        fill->setRect(area);
        fill->setColor(QColor(m_Color.rgb()));
    } else {
        auto* image = static_cast<QSGImageNode*>(node->firstChild());
        if (std::exchange(m_isStale, false) || !node->texture) {
            const auto texture = Texture();
            image->setTexture(texture.get());
            node->texture = texture;
        }
        image->setFiltering(QSGTexture::Linear);
        image->setRect(area);
        image->setSourceRect(Part(QRectF({}, node->texture->textureSize()), ShownFraction()));
    }
    return node.release();
}

void Graphic::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemVisibleHasChanged && data.boolValue && std::exchange(m_isUpdateDeferred, false)) update();
    Node::itemChange(change, data);
}

void Graphic::geometryChange(const QRectF& now, const QRectF& before) {
    Node::geometryChange(now, before);
    if (now.size() != before.size()) Repaint();
}
