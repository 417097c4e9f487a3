/*
 * Fills placeholders in one left-to-right pass over the pattern. Text that is put in goes straight
 * to the result and is not scanned again. What can't be filled is copied unchanged.
 */
#include "engine/core/format.h"

#include <QLocale>

namespace {

// The sign stays ahead of the zeros and is not counted as a digit: -5 to two digits is "-05".
QString PadDigits(qint64 number, qsizetype digits) {
    const QString text = QString::number(number);
    return number < 0 ? '-' + text.mid(1).rightJustified(digits, '0') : text.rightJustified(digits, '0');
}

QString FormatValue(const QVariant& value, QStringView form) {
    if (form.isEmpty()) return value.toString();
    const int digits = form.mid(1).toInt();
    switch (form.front().toUpper().unicode()) {
        case 'F': return QString::number(value.toDouble(), 'f', digits);
        case 'N': return QLocale(QLocale::English).toString(value.toDouble(), 'f', digits);
        case 'P': return QString::number(value.toDouble() * 100, 'f', digits) + '%';
        case 'D': return PadDigits(value.toLongLong(), digits);
        // Here the form's length is the count: "00" turns 7 into "07".
        case '0': return PadDigits(value.toLongLong(), form.size());
        default: return value.toString();
    }
}

}  // namespace

QString Format(QStringView pattern, const FormatArgs& args) {
    QString text;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const qsizetype close = pattern[at] == u'{' ? pattern.indexOf(u'}', at) : -1;
        if (close > at) {
            const QStringView inside = pattern.sliced(at + 1, close - at - 1);
            const qsizetype colon = inside.indexOf(u':');
            bool isNumber = false;
            const int index = (colon < 0 ? inside : inside.first(colon)).toInt(&isNumber);
            if (isNumber && index >= 0 && index < args.size()) {
                text += FormatValue(args[index], colon < 0 ? QStringView() : inside.sliced(colon + 1));
                at = close;
                continue;
            }
        }
        // Only this one character is copied, so a brace inside a failed placeholder gets its own
        // try: "{{0}}" with 5 gives "{5}".
        text += pattern[at];
    }
    return text;
}
