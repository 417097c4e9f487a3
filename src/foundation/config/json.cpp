#include "foundation/config/json.h"

#include "foundation/util/numbers.h"

namespace {

/// Copying a Json recurses, so a hostile text of nothing but brackets would overflow the stack.
constexpr int kDeepestNesting = 1000;

/// The last character of the comment that begins at `slash`. Quotes and brackets in a comment mean nothing.
qsizetype EndOfComment(const QString& text, qsizetype slash) {
    const bool isBlock = slash + 1 < text.size() && text[slash + 1] == '*';
    for (qsizetype i = slash + (isBlock ? 3 : 2); i < text.size(); ++i) {
        if (isBlock ? text[i - 1] == '*' && text[i] == '/' : text[i] == '\n' || text[i] == '\r') return i;
    }
    return text.size();
}

bool NestsTooDeeply(const QString& text) {
    int depth = 0;
    bool isInString = false;
    for (qsizetype i = 0; i < text.size() && depth <= kDeepestNesting; ++i) {
        const QChar c = text[i];
        if (c == '"') isInString = !isInString;
        if (isInString) {
            if (c == '\\') ++i;
        } else if (c == '/') {
            i = EndOfComment(text, i);
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return depth > kDeepestNesting;
}

/// Never a null QString, even when empty.
QString TextOf(const Json& value) {
    const auto& text = value.get_ref<const std::string&>();
    return text.empty() ? QString("") : QString::fromStdString(text);
}

/// The line and column, each counted from 1, of the character that the parser stopped at; `count` is how many it had
/// read, that one included.
QString PlaceOf(const std::string& text, std::size_t count) {
    const std::size_t stop = std::min(count > 0 ? count - 1 : 0, text.size());
    const std::size_t newline = stop > 0 ? text.rfind('\n', stop - 1) : std::string::npos;
    const std::size_t lineStart = newline == std::string::npos ? 0 : newline + 1;
    const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(lineStart), '\n') + 1;
    const qsizetype column = QString::fromUtf8(text.data() + lineStart, qsizetype(stop - lineStart)).size() + 1;
    return QString("line %1, column %2").arg(line).arg(column);
}

}  // namespace

std::optional<Json> ParseJson(const QString& text, QString* error) {
    const std::string bytes = text.toStdString();
    try {
        if (NestsTooDeeply(text)) throw std::runtime_error("JSON nested too deeply");
        return Json::parse(bytes, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& failure) {
        // Not its message, which quotes the text: that may be a login key.
        if (error) *error = "JSON syntax error at " + PlaceOf(bytes, failure.byte);
        return std::nullopt;
    } catch (const std::exception& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

QString JsonText(const Json& json) {
    return QString::fromStdString(json.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace));
}

const Json& Extensions::Member(const Json& object, std::string_view key) {
    static const Json absent;
    const auto member = object.find(std::string(key));
    return member == object.end() ? absent : *member;
}

QString Extensions::SafeString(const Json& value, std::optional<int> decimals) {
    if (value.is_string()) return TextOf(value);
    if (value.is_number_integer()) return QString::number(SafeInt(value));
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (!value.is_number_float()) return {};
    constexpr int kSinglePrecisionDigits = 7;
    const auto number = value.get<float>();
    return decimals ? QString::number(number, 'f', *decimals) : QString::number(number, 'G', kSinglePrecisionDigits);
}

bool Extensions::SafeBool(const Json& value) {
    if (!value.is_string()) return SafeInt(value) != 0;
    const QString text = TextOf(value);
    return text != "0" && text.compare("false", Qt::CaseInsensitive) != 0;
}

int Extensions::SafeInt(const Json& value) {
    return value.is_string() ? YUtil::StrToI(TextOf(value)) : static_cast<int>(SafeLong(value));
}

qint64 Extensions::SafeLong(const Json& value) {
    if (value.is_string()) return YUtil::StrToL(TextOf(value));
    if (value.is_number_integer()) return value.get<qint64>();
    return value.is_boolean() && value.get<bool>() ? 1 : 0;
}
