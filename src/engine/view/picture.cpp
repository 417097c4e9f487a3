/*
 * Paints a sprite, a nine-slice or a plain rectangle, and reads back the alpha at a point. A new
 * sprite or a changed look property asks for a repaint, in which the shape is drawn first, its
 * corners are cut next and the tint comes last. The fill amount stays out of the painting: it only
 * changes the fraction of the picture that is reported as shown.
 */
#include "engine/view/picture.h"

#include <QPainter>
#include <QPainterPath>

#include "engine/assets/qml_types.h"

REGISTER_QML_TYPE(Picture);

namespace {

/// The four cuts of one axis of a nine-slice picture, in whole pixels so that no seam shows. Borders that don't fit
/// shrink together.
std::array<int, 4> Cuts(int length, qreal before, qreal after) {
    // Cuts(100, 30, 20) gives 0, 30, 80, 100. Cuts(40, 60, 20) squeezes by 40 / 80 and gives 0,
    // 30, 30, 40, which leaves no middle.
    const qreal squeeze = before + after > length ? length / (before + after) : 1;
    return {0, qRound(before * squeeze), length - qRound(after * squeeze), length};
}

// Writes straight into the pixels, so the painter's device must be a QImage with 32 bits per
// pixel. A channel of 200 under a tint of 128 becomes 200 * 128 / 255 = 100; alpha is kept.
void Tint(QPainter& painter, QRgb color) {
    auto& image = *static_cast<QImage*>(painter.device());
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(qRed(pixel) * qRed(color) / 255, qGreen(pixel) * qGreen(color) / 255,
                      qBlue(pixel) * qBlue(color) / 255, qAlpha(pixel));
    }
}

void CutCorners(QPainter& painter, const QRectF& area, qreal radius) {
    QPainterPath corners;
    corners.addRect(area.adjusted(-1, -1, 1, 1));
    // With the path's default odd-even rule, only the part between the rectangle and the rounded
    // one is filled, and so erased.
    corners.addRoundedRect(area, radius, radius);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(corners, Qt::black);
}

}  // namespace

Picture::Picture(QQuickItem* parent) : Graphic(parent) {
    // The MEMBER properties have no setter; this connection is what makes a change to them
    // repaint.
    connect(this, &Picture::lookChanged, this, &Picture::Repaint);
}

// The empty binding also drops the caption of an earlier localized picture.
void Picture::SetSprite(const Sprite& sprite) { Show(sprite, {}); }

void Picture::SetLocalized(const TableEntry& entry) {
    Show(entry.IsEmpty() ? Sprite() : Localization::Instance().Art(entry), entry);
    // The caption is looked up at each read, so a new locale only needs the signal. The unique
    // connection keeps repeated calls from adding more.
    connect(&Localization::Instance(), &Localization::LocaleChanged, this, &Picture::captionChanged,
            Qt::UniqueConnection);
}

void Picture::Show(const Sprite& sprite, const TableEntry& binding) {
    m_Binding = binding;
    if (sprite != m_Sprite) {
        m_Sprite = sprite;
        setImplicitSize(sprite.Size().width(), sprite.Size().height());
        Repaint();
    }
    // Sent even for the same sprite, since the binding behind `pictureKey` and `caption` may be
    // another.
    emit spriteChanged();
    emit captionChanged();
}

QString Picture::Caption() const {
    Localization& localization = Localization::Instance();
    return !m_Binding.IsEmpty() && localization.HasText(m_Binding) ? localization.Text(m_Binding) : QString();
}

void Picture::SetFillAmount(qreal amount) {
    // Clamped before the comparison, so 1.5 on a full picture counts as no change.
    amount = std::clamp(amount, 0.0, 1.0);
    if (std::exchange(m_fFillAmount, amount) == amount) return;
    update();
    emit fillAmountChanged();
}

std::optional<int> Picture::AlphaAt(QPointF local) const {
    const QRectF area = PaintedArea();
    if (area.isEmpty()) return std::nullopt;
    const QImage image = Rasterize(1);
    // From pivot and y up to the item's corner and y down: in an item of 100 by 50 with a central
    // pivot, (10, 5) becomes (60, 20).
    const QPointF inItem(local.x() + Pivot().x() * width(), (1 - Pivot().y()) * height() - local.y());
    const QPoint pixel(qFloor(inItem.x() - area.x()), qFloor(inItem.y() - area.y()));
    // A point beside the painted area counts as fully transparent.
    return image.valid(pixel) ? qAlpha(image.pixel(pixel)) : 0;
}

// Borders overrule the fit. A 200 by 100 sprite in a 100 by 100 item lies at (0, 25) with 100 by
// 50 for Contain, and at (-50, 0) with its full size for Cover.
QRectF Picture::SpriteArea() const {
    if (m_Fit == Stretch || !m_Borders.isEmpty()) return boundingRect();
    QRectF area({},
                m_Sprite.Size().scaled(size(), m_Fit == Cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    area.moveCenter(boundingRect().center());
    return area;
}

QRectF Picture::PaintedArea() const {
    if (IsFilled()) return boundingRect();
    return m_Sprite.Size().isEmpty() ? QRectF() : SpriteArea() & boundingRect();
}

void Picture::Paint(QPainter& painter) const {
    if (IsFilled()) {
        // White, because the tint below multiplies it into the wanted colour.
        painter.fillRect(boundingRect(), Qt::white);
    } else if (m_Borders.isEmpty()) {
        m_Sprite.Paint(painter, SpriteArea());
    } else {
        PaintSliced(painter);
    }
    // Must follow the drawing: it leaves the painter in an erasing mode. Tint is not affected, as
    // it bypasses the painter.
    if (m_fRadius > 0) CutCorners(painter, PaintedArea(), m_fRadius);
    if (Color().rgb() != QColor(Qt::white).rgb()) Tint(painter, Color().rgb());
}

void Picture::PaintSliced(QPainter& painter) const {
    const qreal scale = painter.transform().m11();
    // Rendered at the painter's scale, so borders that fit take as many pixels in the source as in
    // the target and are not stretched.
    const QImage source = m_Sprite.Render((m_Sprite.Size() * scale).toSize());
    // The remainder spreads short lists: of two values, left and right (0, 2) take the first, top
    // and bottom (1, 3) the second. The list must not be empty.
    const auto border = [&](int side) { return m_Borders[side % m_Borders.size()] * scale; };
    const auto fromX = Cuts(source.width(), border(0), border(2));
    const auto fromY = Cuts(source.height(), border(1), border(3));
    const auto toX = Cuts(painter.device()->width(), border(0), border(2));
    const auto toY = Cuts(painter.device()->height(), border(1), border(3));

    painter.save();
    // The cells are already in device pixels.
    painter.resetTransform();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& x, const auto& y) {
                return QRect(x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]);
            };
            const QRect from = cell(fromX, fromY);
            const QRect to = cell(toX, toY);
            if (!from.isEmpty() && !to.isEmpty()) painter.drawImage(to, source, from);
        }
    }
    painter.restore();
}

QString Picture::Look() const {
    QString look = m_Sprite.Identity() + QString::asprintf("|%d|%g", m_Fit, m_fRadius);
    for (const qreal border : m_Borders) look += ',' + QString::number(border);
    return look;
}

// Counted from the upper left corner: Bottom at 0.25 gives y 0.75 and height 0.25. A pin that is
// no single edge acts as Left.
QRectF Picture::ShownFraction() const {
    switch (m_FillOrigin) {
        case Right: return {1 - m_fFillAmount, 0, m_fFillAmount, 1};
        case Top: return {0, 0, 1, m_fFillAmount};
        case Bottom: return {0, 1 - m_fFillAmount, 1, m_fFillAmount};
        default: return {0, 0, m_fFillAmount, 1};
    }
}
