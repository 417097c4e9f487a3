#pragma once

#include <QImage>
#include <QString>

class QPainter;

/// Something a Picture can show: packaged art by key ("piece/back" is assets/art/piece/back.svg), or an image that
/// came at run time. Cheap to copy.
class Sprite {
public:
    Sprite() = default;
    Sprite(QString key) : m_Key(std::move(key)) {}
    Sprite(const char* key) : m_Key(key) {}
    Sprite(QImage image) : m_Image(std::move(image)) {}

    static bool Exists(const QString& key);

    bool IsNull() const { return m_Key.isEmpty() && m_Image.isNull(); }
    /// Empty for an image.
    const QString& Key() const { return m_Key; }
    /// Null for packaged art.
    const QImage& Image() const { return m_Image; }
    /// Equal for sprites that look the same.
    QString Identity() const;

    /// The natural size in canvas units. Missing art is logged and has none.
    QSizeF Size() const;
    void Paint(QPainter& painter, const QRectF& target) const;
    QImage Render(QSize pixels) const;

    bool operator==(const Sprite& other) const { return Identity() == other.Identity(); }

private:
    QString m_Key;
    QImage m_Image;
};
