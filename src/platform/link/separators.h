#pragma once

#include <QString>

/// The characters that give an instruction text its structure, from the outermost level to the innermost.
namespace Separator {

inline constexpr QChar kPayload = u'\x1f';
inline constexpr QChar kField = u'\x03';
inline constexpr QChar kItem = u'\x02';
inline constexpr QChar kRecordField = u'\x01';

}  // namespace Separator

/// A text as it can travel in one field: with a separator in it, a player could forge the fields that follow.
inline QString StripSeparators(QString text) {
    using namespace Separator;
    return text.remove(kPayload).remove(kField).remove(kItem).remove(kRecordField);
}
