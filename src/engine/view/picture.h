#pragma once

#include "engine/assets/localization.h"
#include "engine/view/graphic.h"

/// Shows a sprite, tinted by its colour; its size is the sprite's unless one is set. With no sprite it shows nothing,
/// or, when `solid`, a rectangle of its colour.
class Picture : public Graphic {
    Q_OBJECT
    Q_PROPERTY(QString sprite READ SpriteKey WRITE SetSpriteKey NOTIFY spriteChanged)
    /// "Table:Key" of a picture table: gives the picture its sprite and its `caption`.
    Q_PROPERTY(QString pictureKey READ PictureKey WRITE SetPictureKey NOTIFY spriteChanged)
    Q_PROPERTY(QString caption READ Caption NOTIFY captionChanged)
    Q_PROPERTY(bool solid MEMBER m_isSolid NOTIFY lookChanged)
    Q_PROPERTY(Fit fit MEMBER m_Fit NOTIFY lookChanged)
    /// Nine-slice: [all], [left and right, top and bottom] or [left, top, right, bottom] keep their size.
    Q_PROPERTY(QList<qreal> borders MEMBER m_Borders NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER m_fRadius NOTIFY lookChanged)
    Q_PROPERTY(qreal fillAmount READ FillAmount WRITE SetFillAmount NOTIFY fillAmountChanged)
    /// The edge that the fill grows from: Node.Left, Right, Top or Bottom.
    Q_PROPERTY(Pin fillOrigin MEMBER m_FillOrigin)

public:
    enum Fit { Contain, Cover, Stretch };
    Q_ENUM(Fit)

    explicit Picture(QQuickItem* parent = nullptr);

    const Sprite& GetSprite() const { return m_Sprite; }
    void SetSprite(const Sprite& sprite);
    void SetLocalized(const TableEntry& entry);
    const TableEntry& Binding() const { return m_Binding; }
    QString Caption() const;
    void SetNativeSize() { setSize(m_Sprite.Size()); }

    /// How much of the picture shows, from 0 to 1.
    qreal FillAmount() const { return m_fFillAmount; }
    void SetFillAmount(qreal amount);

    /// The alpha, from 0 to 255, that is drawn at a local point; none when the sprite can't be read.
    std::optional<int> AlphaAt(QPointF local) const;

signals:
    void spriteChanged();
    void captionChanged();
    void lookChanged();
    void fillAmountChanged();

protected:
    QRectF PaintedArea() const override;
    void Paint(QPainter& painter) const override;
    QString Look() const override;
    QRectF ShownFraction() const override;
    bool IsPlainColor() const override { return IsFilled() && m_fRadius <= 0; }

private:
    /// It shows its colour in place of a sprite.
    bool IsFilled() const { return m_isSolid && m_Sprite.IsNull(); }
    QString SpriteKey() const { return m_Sprite.Key(); }
    void SetSpriteKey(const QString& key) { SetSprite(key); }
    QString PictureKey() const { return m_Binding.ToString(); }
    void SetPictureKey(const QString& reference) { SetLocalized(TableEntry::Parse(reference)); }
    void Show(const Sprite& sprite, const TableEntry& binding);
    /// Where the whole sprite lies; for Cover it overhangs the item.
    QRectF SpriteArea() const;
    void PaintSliced(QPainter& painter) const;

    Sprite m_Sprite;
    TableEntry m_Binding;
    bool m_isSolid = false;
    Fit m_Fit = Contain;
    QList<qreal> m_Borders;
    qreal m_fRadius = 0;
    qreal m_fFillAmount = 1;
    Pin m_FillOrigin = Left;
};
