/*
 * Turns marked-up text into laid-out lines that can be measured and painted, with small pictures
 * set among the letters. Parse splits the markup into plain text, underline ranges and sprites,
 * whose positions all count in that plain text. The constructor does the whole layout once, and
 * sizes, line texts and painting are read from its result. A sprite holds its place as one
 * no-break space stretched to the picture's width, which Paint finds again by position and draws
 * over.
 */
#include "engine/view/text_block.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace {

/// The CJK fonts ask for 1.45, which looks loose on a button and wastes a dialog.
constexpr qreal kLineHeight = 1.28;
/// From the top of a line to its baseline, in font sizes: capitals and ideographs then look centred.
constexpr qreal kBaseline = 1.01;
constexpr qreal kSpriteHeight = 1.2;
constexpr qreal kUnwrappedWidth = 1e6;
/// Holds a sprite's place: it has no ink and, unlike a space, counts at the end of a line.
constexpr QChar kSpritePlaceholder = QChar::Nbsp;

// The asset for a sprite's name: "7" gives "digit/7" and "%" gives "digit/percent". A name outside
// the table is used as it stands.
QString GlyphArt(const QString& name) {
    static const QHash<QString, QString> spelled{{"+", "plus"},  {"-", "minus"}, {",", "comma"},   {".", "period"},
                                                 {"/", "slash"}, {":", "colon"}, {"%", "percent"}, {"x", "times"}};
    return "digit/" + spelled.value(name, name);
}

/// A line may begin at `position` without breaking what must stay whole: a word, a name, a number.
bool MayBreakAt(QTextBoundaryFinder& breaks, int position) {
    if (position <= 0) return true;
    breaks.setPosition(position);
    return breaks.isAtBoundary();
}

}  // namespace

StyledText StyledText::Parse(const QString& markup) {
    static const QRegularExpression tag(R"re(<u>|</u>|<sprite name="(.)">)re");
    StyledText styled;
    qsizetype done = 0;
    std::optional<int> underlineStart;
    for (const QRegularExpressionMatch& match : tag.globalMatch(markup)) {
        styled.text += markup.sliced(done, match.capturedStart() - done);
        done = match.capturedEnd();
        const int here = static_cast<int>(styled.text.size());
        if (match.captured() == "<u>") {
            // A second opening tag before the closing one keeps the first start, so the run isn't
            // cut short.
            underlineStart = underlineStart.value_or(here);
        } else if (match.captured() == "</u>") {
            // Runs are added only here: a closing tag with no opening one does nothing, and a run
            // that is never closed isn't underlined.
            if (const auto start = std::exchange(underlineStart, std::nullopt))
                styled.underlines += {*start, here - *start};
        } else if (const QString art = GlyphArt(match.captured(1)); Sprite::Exists(art)) {
            // `here` was taken before the placeholder is appended, so it is the placeholder's own
            // index. Without art for the name, its character goes into the text instead.
            styled.sprites += Inline{here, art};
            styled.text += kSpritePlaceholder;
        } else {
            styled.text += match.captured(1);
        }
    }
    styled.text += markup.sliced(done);
    return styled;
}

// The font's size must be set in pixels, as every measure below is a multiple of it. The layout is
// built from m_Text, which must therefore be declared before it. Each newline is swapped for one
// line separator, which QTextLayout breaks at, so positions mean the same in both texts.
TextBlock::TextBlock(StyledText text, const QFont& font, std::optional<qreal> wrapWidth, Qt::Alignment alignment)
    : m_Text(std::move(text)), m_Layout(m_Text.text.replace('\n', QChar::LineSeparator), font) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    option.setTextDirection(Qt::LeftToRight);
    m_Layout.setTextOption(option);
    m_Layout.setFormats(Formats());
    m_Layout.setCacheEnabled(true);

    const qreal em = font.pixelSize();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, m_Text.text);
    m_Layout.beginLayout();
    for (QTextLine line = m_Layout.createLine(); line.isValid(); line = m_Layout.createLine()) {
        line.setLineWidth(wrapWidth.value_or(kUnwrappedWidth));
        // The font's own ascent is taken out, so lines are evenly spaced whatever the font says.
        // At size 20 the first baseline lies at 20.2 and each next one 25.6 lower.
        line.setPosition({0, m_Size.height() + em * kBaseline - line.ascent()});
        m_Size = {std::max(m_Size.width(), line.naturalTextWidth()), m_Size.height() + em * kLineHeight};
        m_isWordSplit = m_isWordSplit || !MayBreakAt(breaks, line.textStart());
    }
    m_Layout.endLayout();

    const qreal share = alignment & Qt::AlignHCenter ? 0.5 : alignment & Qt::AlignRight ? 1 : 0;
    // Alignment needs the widest line, which is known only after all are broken. Centred beside a
    // line of 100, a line of 60 moves right by 20.
    for (int i = 0; i < m_Layout.lineCount(); ++i) {
        QTextLine line = m_Layout.lineAt(i);
        line.setPosition({(m_Size.width() - line.naturalTextWidth()) * share, line.y()});
    }
}

QStringList TextBlock::Lines() const {
    QStringList lines;
    for (int i = 0; i < m_Layout.lineCount(); ++i) {
        const QTextLine line = m_Layout.lineAt(i);
        lines += m_Text.text.sliced(line.textStart(), line.textLength());
    }
    return lines;
}

QSizeF TextBlock::SpriteSize(const Sprite& sprite) const {
    // The height is 1.2 font sizes and the width follows in proportion: at size 20 a 30 by 40
    // sprite becomes 18 by 24.
    return sprite.Size() * (m_Layout.font().pixelSize() * kSpriteHeight / sprite.Size().height());
}

QList<QTextLayout::FormatRange> TextBlock::Formats() const {
    QList<QTextLayout::FormatRange> formats;
    for (const auto& [start, length] : m_Text.underlines) {
        QTextCharFormat format;
        format.setFontUnderline(true);
        formats += {start, length, format};
    }
    for (const auto& [position, sprite] : m_Text.sprites) {
        QTextCharFormat format;
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        // Letter spacing is added to the character's own advance, so the difference makes the
        // placeholder exactly as wide as the sprite. It is negative for a sprite narrower than the
        // space.
        format.setFontLetterSpacing(SpriteSize(sprite).width() -
                                    QFontMetricsF(m_Layout.font()).horizontalAdvance(kSpritePlaceholder));
        formats += {position, 1, format};
    }
    return formats;
}

void TextBlock::Paint(QPainter& painter, const QColor& color, const QColor& outlineColor, qreal outlineWidth) const {
    if (outlineWidth > 0) {
        QPainterPath glyphs;
        for (const QGlyphRun& run : m_Layout.glyphRuns()) {
            const auto indexes = run.glyphIndexes();
            const auto positions = run.positions();
            for (qsizetype i = 0; i < indexes.size(); ++i) {
                glyphs.addPath(run.rawFont().pathForGlyph(indexes[i]).translated(positions[i]));
            }
        }
        // A stroke is centred on the contour, so half of it falls inside the glyph. Hence the
        // double width, and the text drawn afterwards to cover the inner half.
        painter.strokePath(glyphs, QPen(outlineColor, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.setPen(color);
    m_Layout.draw(&painter, {0, 0});

    const qreal lineHeight = m_Layout.font().pixelSize() * kLineHeight;
    for (const auto& [position, sprite] : m_Text.sprites) {
        const QTextLine line = m_Layout.lineForTextPosition(position);
        const QSizeF size = SpriteSize(sprite);
        // Lines are evenly spaced, so the line's number gives its top. At size 20 a sprite 24 high
        // in a line of 25.6 gets 0.8 above and below.
        const qreal top = line.lineNumber() * lineHeight + (lineHeight - size.height()) / 2;
        sprite.Paint(painter, QRectF({line.cursorToX(position), top}, size));
    }
}
