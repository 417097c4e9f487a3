#pragma once

#include <QColor>
#include <QString>

/// One line of a news ticker.
struct MarqueeRow {
    QColor color = Qt::white;
    QString strText;
    /// Opened when the player taps the line; may be empty.
    QString strURL;
};
