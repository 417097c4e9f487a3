/*
 * Converts between texts and numbers. ParseLong does the parsing for ParseInt, StrToI and StrToL,
 * and through StrToI for the numeric form of StrToB; the unsigned and float forms rely on Qt's own
 * conversions.
 */
#include "foundation/util/numbers.h"

#include <QLocale>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

std::optional<qint64> YUtil::ParseLong(const QString& text) {
    bool isNumber = false;
    const qint64 value = text.toLongLong(&isNumber);
    return isNumber ? std::optional(value) : std::nullopt;
}

std::optional<int> YUtil::ParseInt(const QString& text) {
    const auto value = ParseLong(text);
    // Narrowing needs the range check: "3000000000" fits 64 bits but not an int, and gives none.
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

int YUtil::StrToI(const QString& text) { return ParseInt(text).value_or(0); }

quint32 YUtil::StrToUI(const QString& text) { return text.toUInt(); }

qint64 YUtil::StrToL(const QString& text) { return ParseLong(text).value_or(0); }

float YUtil::StrToF(const QString& text) {
    const float value = text.toFloat();
    // Qt also reads "inf" and "nan", which become 0 here.
    return std::isfinite(value) ? value : 0;
}

bool YUtil::StrToB(const QString& text) {
    return text.trimmed().compare("true", Qt::CaseInsensitive) == 0 || StrToI(text) != 0;
}

bool YUtil::IsDigit(const QString& text) {
    return std::ranges::all_of(text, [](QChar c) { return c.isDigit(); });
}

QString YUtil::InsertComma(qint64 value) { return QLocale(QLocale::English, QLocale::UnitedStates).toString(value); }

QString YUtil::Base2String(int iBase, int decimalNumber) {
    constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    assert(iBase >= 2 && iBase <= std::ssize(kDigits) && decimalNumber >= 0);
    QString text;
    // The digits come lowest first and are therefore prepended: 71 in base 36 gives "z", then
    // "1z". The body runs at least once, so that 0 gives "0".
    do {
        text.prepend(kDigits[decimalNumber % iBase]);
        decimalNumber /= iBase;
    } while (decimalNumber > 0);
    return text;
}
