#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/// The ordered fields of a form post. A name may occur more than once.
class WebForm {
public:
    struct Field {
        QString name;
        QByteArray value;
        /// Both are empty for a text field.
        QString fileName;
        QString mimeType;
    };

    struct Body {
        QByteArray contentType;
        QByteArray bytes;
    };

    void AddField(const QString& name, const QString& value);
    /// A file part, by default called "<name>.dat".
    void AddBinaryData(const QString& name, const QByteArray& contents, const QString& fileName = {},
                       const QString& mimeType = "application/octet-stream");

    /// URL-encoded, or multipart/form-data once there is a file part.
    Body Encode() const;

private:
    QList<Field> m_Fields;
};
