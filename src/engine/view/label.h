#pragma once

#include "engine/assets/localization.h"
#include "engine/view/graphic.h"

class TextBlock;

/// How the glyphs of a label are inked. Lengths are in canvas units.
struct TextMaterial {
    /// Multiplies the label's colour.
    QColor faceColor = Qt::white;
    /// Thickens the glyphs.
    qreal faceDilate = 0;
    /// The width of a faint halo around them.
    qreal softness = 0;
    QColor outlineColor = Qt::black;
    qreal outlineWidth = 0;
};

/// A text. With no size of its own it is as large as its text. Given a width or a height, it shrinks its font, down
/// to `minFontSize`, until the text fits and no word is split between lines, where that size can keep it whole; what
/// still overflows is cut off.
class Label : public Graphic {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    /// "Table:Key", or "Key" for the table "Text": binds the text to that entry in the current language.
    Q_PROPERTY(QString textKey READ TextKey WRITE SetTextKey NOTIFY textChanged)
    Q_PROPERTY(int fontSize MEMBER m_iFontSize NOTIFY styleChanged)
    /// 60 % of the font size unless set.
    Q_PROPERTY(int minFontSize MEMBER m_iMinFontSize NOTIFY styleChanged)
    Q_PROPERTY(bool bold MEMBER m_isBold NOTIFY styleChanged)
    /// The brush-written face of titles, instead of the interface's plain one.
    Q_PROPERTY(bool brush MEMBER m_isBrush NOTIFY styleChanged)
    Q_PROPERTY(bool wrap MEMBER m_isWrapped NOTIFY styleChanged)
    /// A plain line that overflows even at the smallest size ends in an ellipsis instead of being cut off.
    Q_PROPERTY(bool elide MEMBER m_isElided NOTIFY styleChanged)
    /// Where the text lies in the label: Node.Center (unless set), Node.Left, Node.TopLeft, ...
    Q_PROPERTY(Pin align MEMBER m_Align NOTIFY styleChanged)
    Q_PROPERTY(QColor outlineColor MEMBER m_OutlineColor NOTIFY styleChanged)
    Q_PROPERTY(qreal outlineWidth MEMBER m_fOutlineWidth NOTIFY styleChanged)

public:
    explicit Label(QQuickItem* parent = nullptr);
    ~Label() override;

    /// The family that draws the selected language.
    static QString FontFamily();

    const QString& Text() const { return m_Text; }
    /// Shows `text` exactly as it is, so it is safe for text from outside. Ends a binding to a table.
    void SetText(const QString& text) { Show(text, false, {}); }
    /// Shows a text with the tags <u>...</u> and <sprite name="7"> (the art "digit/7").
    void SetRichText(const QString& markup) { Show(markup, true, {}); }
    /// Shows an entry of a string table, and follows the language from now on.
    void SetLocalized(const TableEntry& entry, const FormatArgs& args = {});
    const TableEntry& Binding() const { return m_Binding; }

    /// The size of the text as it is laid out now.
    QSizeF TextSize() const;
    /// The text does not fit even at the smallest font size.
    bool IsOverflowing() const;
    /// The font size that the text is laid out in now, and its lines.
    int ShownFontSize() const;
    QStringList Lines() const;

    /// Has the last word on the material whenever the label is painted; none gives the label its own look back.
    void SetMaterialModifier(std::function<TextMaterial(TextMaterial)> modifier);
    /// A label beside this one that looks the same.
    Label* Clone() const;

signals:
    void textChanged();
    void styleChanged();

protected:
    QRectF PaintedArea() const override;
    void Paint(QPainter& painter) const override;
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QString TextKey() const { return m_Binding.ToString(); }
    void SetTextKey(const QString& reference);
    void Show(const QString& text, bool isRich, const TableEntry& binding);
    void FollowLocale();
    void LayOut();
    std::unique_ptr<TextBlock> MakeBlock(int fontSize, bool isElided = false) const;
    QPointF BlockOrigin() const;
    TextMaterial Material() const;

    QString m_Text;
    bool m_isRich = false;
    TableEntry m_Binding;
    FormatArgs m_Args;
    int m_iFontSize = 26;
    int m_iMinFontSize = 0;
    bool m_isBold = false;
    bool m_isBrush = false;
    bool m_isWrapped = false;
    bool m_isElided = false;
    Pin m_Align = Center;
    QColor m_OutlineColor = Qt::black;
    qreal m_fOutlineWidth = 0;
    std::function<TextMaterial(TextMaterial)> m_MaterialModifier;
    std::unique_ptr<TextBlock> m_Block;
    bool m_isLayingOut = false;
};
