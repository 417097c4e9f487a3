#pragma once

#include <QStringList>

#include <functional>
#include <stdexcept>

#include "platform/link/separators.h"

/// An instruction lacks a field or holds an impossible value. The message never quotes its text.
class MalformedInstruction : public std::runtime_error {
public:
    explicit MalformedInstruction(const QString& fault) : std::runtime_error(fault.toStdString()) {}
};

/// An instruction text taken apart.
struct Instruction {
    /// Negative when the text does not begin with a code.
    int code = 0;
    QString payload;

    static Instruction Parse(const QString& text);

    /// Runs `handler`. If that finds the instruction malformed, logs one line and returns false.
    bool HandleOrDrop(const std::function<void()>& handler) const;
};

/// The fields of a payload, a list or a record, counted from 0. A read past the end throws MalformedInstruction, so
/// a handler that reads before it changes anything drops a bad instruction whole:
///
///     const InsFields fields(payload, 3);
///     const int seat = fields.IntIn(0, 0, 1);
///     for (const QString& item : fields.List(2)) ...
class InsFields {
public:
    /// Throws unless there are at least `required` fields.
    explicit InsFields(const QString& payload, int required = 0) : InsFields(payload, Separator::kField, required) {}
    /// A list item, or a payload, that is one record.
    static InsFields Record(const QString& text, int required = 0) { return {text, Separator::kRecordField, required}; }

    int Count() const { return static_cast<int>(m_Fields.size()); }
    auto begin() const { return m_Fields.begin(); }
    auto end() const { return m_Fields.end(); }

    const QString& Text(int index) const;
    /// 0 for a field that is not an integer.
    int Int(int index) const;
    /// Throws unless the value lies from `low` to `high`, both included.
    int IntIn(int index, int low, int high) const;
    /// True for "True" in any letter case and for an integer other than 0.
    bool Bool(int index) const;
    /// The items of a field that is a list; an empty field has none. Throws unless there are at least `required`.
    InsFields List(int index, int required = 0) const;

    /// An enumeration whose values run from 0 to `last`.
    template <class E>
    E Enum(int index, E last) const {
        return static_cast<E>(IntIn(index, 0, static_cast<int>(last)));
    }

private:
    InsFields(const QString& text, QChar separator, int required);
    void Require(int count) const;

    QStringList m_Fields;
};
