#pragma once

#include <QColor>
#include <QFont>
#include <QTextLayout>

#include "engine/assets/sprite.h"

/// A text with its underlined runs and inline sprites.
struct StyledText {
    struct Inline {
        int position;
        Sprite sprite;
    };

    QString text;
    QList<QPair<int, int>> underlines;  ///< Start and length.
    QList<Inline> sprites;

    /// Reads the program's own two tags, <u>...</u> and <sprite name="7">. Anything else stays text.
    static StyledText Parse(const QString& markup);
};

/// A styled text broken into lines at one font size. Its origin is its upper left corner.
class TextBlock {
public:
    /// Lines wrap at `wrapWidth`, if there is one.
    TextBlock(StyledText text, const QFont& font, std::optional<qreal> wrapWidth, Qt::Alignment alignment);

    QSizeF Size() const { return m_Size; }
    /// A line had to begin where the text allows no break, as a word, a name or a number is wider than a line.
    bool SplitsWord() const { return m_isWordSplit; }
    /// The text of each line, with the spaces at its end.
    QStringList Lines() const;
    int FontSize() const { return m_Layout.font().pixelSize(); }
    void Paint(QPainter& painter, const QColor& color, const QColor& outlineColor, qreal outlineWidth) const;

private:
    QSizeF SpriteSize(const Sprite& sprite) const;
    QList<QTextLayout::FormatRange> Formats() const;

    StyledText m_Text;
    QTextLayout m_Layout;
    QSizeF m_Size{0, 0};
    bool m_isWordSplit = false;
};
