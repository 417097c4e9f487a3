#pragma once

#include <QString>

#include <ranges>
#include <tuple>

#include "platform/link/separators.h"

/// An int, or a value of one of the enumerations of instruction codes.
template <class T>
concept InstructionCode = std::is_enum_v<T> || std::same_as<T, int>;

namespace UMOServer {

/// The one buffer that every instruction is composed in.
inline QString InsBuilder;

namespace detail {

void BeginInstruction(int code);

template <class T>
void AppendValue(const T& value);

template <class... Values>
void AppendJoined([[maybe_unused]] QChar separator, const Values&... values) {
    [[maybe_unused]] int index = 0;
    ((index++ == 0 ? InsBuilder : InsBuilder += separator, AppendValue(values)), ...);
}

template <class T>
void AppendValue(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        InsBuilder += value ? u"True" : u"False";
    } else if constexpr (std::is_enum_v<T>) {
        InsBuilder += QString::number(static_cast<int>(value));
    } else if constexpr (std::integral<T>) {
        InsBuilder += QString::number(value);
    } else if constexpr (std::convertible_to<T, QString>) {
        InsBuilder += StripSeparators(value);
    } else if constexpr (requires { value.ToString(); }) {
        InsBuilder += value.ToString();
    } else if constexpr (std::ranges::range<const T>) {
        for (int index = 0; const auto& item : value) {
            if (index++ > 0) InsBuilder += Separator::kItem;
            AppendValue(item);
        }
    } else {
        std::apply([](const auto&... fields) { AppendJoined(Separator::kRecordField, fields...); }, value);
    }
}

}  // namespace detail

/// The text of one instruction; with no fields, the code alone.
///
///     Send(Compose(UMOInstruction::LOBBY_SINGLE_JOINSESSION, tableID, password));
///
/// Numbers and enumerations are written in decimal, a bool as "True" or "False", a text without its separator
/// characters, anything that has `ToString()` by that, a container as a list and a `std::tuple` as a record.
template <class... Fields>
QString Compose(InstructionCode auto code, const Fields&... fields) {
    detail::BeginInstruction(static_cast<int>(code));
    if constexpr (sizeof...(fields) > 0) InsBuilder += Separator::kPayload;
    detail::AppendJoined(Separator::kField, fields...);
    // A copy that shared the builder's buffer would cost the next instruction a new one.
    return QString(InsBuilder.constData(), InsBuilder.size());
}

}  // namespace UMOServer
