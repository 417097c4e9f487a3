/*
 * Lays a text out in a block of glyphs, shrinks it to fit the label and paints it with outline and
 * halo. Changes of text, style, size or language end in LayOut, which replaces m_Block and asks
 * for a repaint. PaintedArea, BlockOrigin and Paint then read that block and must agree on its
 * size and on the material.
 */
#include "engine/view/label.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QScopedValueRollback>

#include "engine/assets/qml_types.h"
#include "engine/view/text_block.h"

REGISTER_QML_TYPE(Label);

namespace {

/// A text from outside may be any length; no screen has room for more than this.
constexpr qsizetype kLongestShownText = 8000;
constexpr qreal kSlack = 0.5;
constexpr QColor kHaloTint(255, 255, 255, 90);

// Works channel by channel, so white leaves the other colour as it is.
QColor Multiplied(const QColor& a, const QColor& b) {
    return QColor::fromRgbF(a.redF() * b.redF(), a.greenF() * b.greenF(), a.blueF() * b.blueF(),
                            a.alphaF() * b.alphaF());
}

}  // namespace

Label::Label(QQuickItem* parent) : Graphic(parent) {
    connect(this, &Label::styleChanged, this, &Label::LayOut);
    connect(&Localization::Instance(), &Localization::LocaleChanged, this, &Label::FollowLocale);
}

Label::~Label() = default;

QString Label::FontFamily() {
    const QString& locale = Localization::Instance().Locale();
    // The Japanese cut also has the Latin look of quotes and ellipses that English and Spanish need.
    return locale == "zh-Hant" ? "Noto Sans CJK TC" : locale == "zh-Hans" ? "Noto Sans CJK SC" : "Noto Sans CJK JP";
}

void Label::SetLocalized(const TableEntry& entry, const FormatArgs& args) {
    m_Args = args;
    Show(Localization::Instance().Text(entry, args), false, entry);
}

void Label::SetTextKey(const QString& reference) {
    if (!reference.isEmpty()) SetLocalized(TableEntry::Parse(reference));
}

void Label::Show(const QString& text, bool isRich, const TableEntry& binding) {
    // Taken before the early return, so that a plain text equal to the bound one still ends the
    // binding.
    m_Binding = binding;
    if (text == m_Text && isRich == m_isRich) return;
    m_Text = text;
    m_isRich = isRich;
    LayOut();
    emit textChanged();
}

void Label::FollowLocale() {
    if (!m_Binding.IsEmpty()) m_Text = Localization::Instance().Text(m_Binding, m_Args);
    // Needed even without a binding, since the font family depends on the language.
    LayOut();
    emit textChanged();
}

QSizeF Label::TextSize() const { return m_Block ? m_Block->Size() : QSizeF(0, 0); }

int Label::ShownFontSize() const { return m_Block ? m_Block->FontSize() : m_iFontSize; }

QStringList Label::Lines() const { return m_Block ? m_Block->Lines() : QStringList(); }

bool Label::IsOverflowing() const {
    return TextSize().width() > width() + kSlack || TextSize().height() > height() + kSlack;
}

void Label::SetMaterialModifier(std::function<TextMaterial(TextMaterial)> modifier) {
    // The modifier runs anew on each call of Material, for the painted area as well as for the
    // painting, so it should give the same result both times. The layout doesn't depend on it,
    // hence a repaint is enough.
    m_MaterialModifier = std::move(modifier);
    Repaint();
}

TextMaterial Label::Material() const {
    const TextMaterial own{.outlineColor = m_OutlineColor, .outlineWidth = m_fOutlineWidth};
    return m_MaterialModifier ? m_MaterialModifier(own) : own;
}

Label* Label::Clone() const {
    auto* copy = new Label(parentItem());
    for (const char* name :
         {"fontSize", "minFontSize", "bold", "brush", "wrap", "elide", "align", "outlineColor", "outlineWidth", "color",
          "opacity", "width", "height", "anchorMin", "anchorMax", "pivot", "pos"}) {
        copy->setProperty(name, property(name));
    }
    copy->m_Args = m_Args;
    // Comes last: while the text is empty LayOut makes no block, so the text is laid out once, in
    // its full style.
    copy->Show(m_Text, m_isRich, m_Binding);
    return copy;
}

void Label::componentComplete() {
    Graphic::componentComplete();
    LayOut();
}

void Label::geometryChange(const QRectF& now, const QRectF& before) {
    Graphic::geometryChange(now, before);
    if (now.size() != before.size()) LayOut();
}

std::unique_ptr<TextBlock> Label::MakeBlock(int fontSize, bool isElided) const {
    QFont font;
    // The second family serves the characters that the brush face lacks.
    font.setFamilies(m_isBrush ? QStringList{"LXGW WenKai", FontFamily()} : QStringList{FontFamily()});
    font.setPixelSize(fontSize);
    font.setBold(m_isBold);
    font.setHintingPreference(QFont::PreferNoHinting);

    constexpr std::array kAlignments{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    QString text = m_Text.left(kLongestShownText);
    if (isElided) text = QFontMetricsF(font).elidedText(text, Qt::ElideRight, width());
    return std::make_unique<TextBlock>(m_isRich ? StyledText::Parse(text) : StyledText{text}, font,
                                       m_isWrapped && widthValid() ? std::optional(width()) : std::nullopt,
                                       kAlignments[m_Align % 3]);
}

void Label::LayOut() {
    // Setting the implicit size below may resize the label, and geometryChange then calls back
    // into here; the flag stops that inner call.
    if (!isComponentComplete() || m_isLayingOut) return;
    const QScopedValueRollback layingOut(m_isLayingOut, true);
    Repaint();

    m_Block = m_Text.isEmpty() ? nullptr : MakeBlock(m_iFontSize);
    const qreal widthBefore = width();
    setImplicitWidth(std::ceil(TextSize().width()));
    if (m_Block && m_isWrapped && width() != widthBefore)
        m_Block = MakeBlock(m_iFontSize);  // Bound to the implicit one.
    setImplicitHeight(std::ceil(TextSize().height()));

    const int smallest = m_iMinFontSize > 0 ? m_iMinFontSize : m_iFontSize * 6 / 10;
    const auto shrink = [&](bool isWordKept) {
        int size = m_iFontSize;
        while (m_Block && size > smallest && (IsOverflowing() || (isWordKept && m_Block->SplitsWord()))) {
            // Steps are a fourteenth of the size, at least 1: from 42 it goes to 39, 37, 35 and on
            // to 25, the smallest when no minimum is set.
            size = std::max(smallest, size - std::max(1, size / 14));
            m_Block = MakeBlock(size);
        }
        return size;
    };
    int size = shrink(true);
    // A word that is wider than a line even at the smallest size is split anyway: then the text is only as small as
    // it must be to fit.
    if (m_Block && size < m_iFontSize && m_Block->SplitsWord()) {
        // shrink tests the block at hand before it makes another, so it has to start from one at
        // the full size again.
        m_Block = MakeBlock(m_iFontSize);
        size = shrink(false);
    }
    // A text that shrank is only as tall as its lines, so that what is sized by it, a message say, leaves no gap.
    if (m_Block && m_isWrapped && size < m_iFontSize) setImplicitHeight(std::ceil(TextSize().height()));
    // Rich text stays out: the ellipsis is put into the raw markup before it is parsed, and could
    // cut through a tag.
    if (m_Block && m_isElided && !m_isRich && !m_isWrapped && IsOverflowing()) m_Block = MakeBlock(size, true);
}

QPointF Label::BlockOrigin() const {
    // What overflows keeps its beginning in view.
    const QSizeF spare = (size() - TextSize()).expandedTo({0, 0});
    const int column = m_Align % 3;
    const int row = m_Align / 3;
    // An `align` of 5 is column 2, row 1. A text of 120 by 40 in a label of 200 by 100 leaves 80
    // by 60 spare and starts at (80, 30): right, at middle height.
    return {spare.width() * column / 2, spare.height() * row / 2};
}

QRectF Label::PaintedArea() const {
    if (!m_Block) return {};
    const TextMaterial material = Material();
    // Leaves room for the widest stroke that Paint draws: an outline of 1.5 alone gives a margin
    // of 4. The text is clipped to the label first, so the margin may reach beyond the label's
    // edge.
    const qreal margin = std::ceil(material.faceDilate + material.outlineWidth + material.softness) + 2;
    const QRectF area = QRectF(BlockOrigin(), TextSize()) & boundingRect();
    return area.isEmpty() ? QRectF() : QRectF(area.adjusted(-margin, -margin, margin, margin).toAlignedRect());
}

// Needs a block; without one PaintedArea is empty and Graphic skips the painting. The passes go
// from back to front, halo, outline, thickened face, each over the one before.
void Label::Paint(QPainter& painter) const {
    painter.translate(BlockOrigin());
    const TextMaterial material = Material();
    // The label's own alpha is dropped here because Graphic applies it as the node's opacity;
    // kept, it would fade the text twice.
    const QColor face = Multiplied(QColor(Color().rgb()), material.faceColor);
    const QColor edge = material.outlineWidth > 0 ? material.outlineColor : face;
    const qreal edgeWidth = material.faceDilate + material.outlineWidth;
    if (material.softness > 0) {
        m_Block->Paint(painter, face, Multiplied(edge, kHaloTint), edgeWidth + material.softness);
    }
    m_Block->Paint(painter, face, edge, edgeWidth);
    // Covers the inner part of the edge with the face colour: with a dilation of 1 and an outline
    // of 2, the edge is drawn at 3 and the face at 1.
    if (material.faceDilate > 0) m_Block->Paint(painter, face, face, material.faceDilate);
}
