#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace YUtil {

/// Decimal digits with an optional sign and surrounding white space; none for anything else, or out of range.
std::optional<int> ParseInt(const QString& text);
std::optional<qint64> ParseLong(const QString& text);

/// These give 0 for a text that does not parse.
int StrToI(const QString& text);
quint32 StrToUI(const QString& text);
qint64 StrToL(const QString& text);
float StrToF(const QString& text);
/// "true" in any letter case, or an integer other than 0.
bool StrToB(const QString& text);

/// Every character is a decimal digit of some script. True for the empty text.
bool IsDigit(const QString& text);
/// 1234567 gives "1,234,567", in every language.
QString InsertComma(qint64 value);
/// A number of 0 or more in a base from 2 to 62, with the digits 0-9, a-z, A-Z.
QString Base2String(int iBase, int decimalNumber);
/// The opaque colour 0xRRGGBB.
inline QColor RGB(int rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

}  // namespace YUtil
