/*
 * Splits an instruction into its code and payload, and a payload into fields that are checked as
 * they are read. A missing or impossible field throws MalformedInstruction, which HandleOrDrop
 * turns into a log line.
 */
#include "platform/link/instruction_reader.h"

#include "foundation/net/instruction_code.h"
#include "foundation/util/log.h"
#include "foundation/util/numbers.h"

Instruction Instruction::Parse(const QString& text) {
    const QStringList parts = text.split(Separator::kPayload);
    // split gives at least one part even for an empty text, so first() has something to take.
    // Parts after the second are ignored.
    return {YUtilNetwork::InsText2Bin(parts.first()), parts.value(1, "")};
}

bool Instruction::HandleOrDrop(const std::function<void()>& handler) const {
    try {
        handler();
        return true;
    } catch (const MalformedInstruction& fault) {
        YUtil::LogError(QString("Dropped instruction %1: %2").arg(code).arg(fault.what()));
        return false;
    }
}

InsFields::InsFields(const QString& text, QChar separator, int required) {
    // Splitting an empty text would give one empty field, and an empty list would then count 1
    // instead of 0.
    if (!text.isEmpty()) m_Fields = text.split(separator);
    Require(required);
}

void InsFields::Require(int count) const {
    if (Count() < count) throw MalformedInstruction(QString("%1 fields where %2 are needed").arg(Count()).arg(count));
}

const QString& InsFields::Text(int index) const {
    assert(index >= 0);
    Require(index + 1);
    return m_Fields[index];
}

int InsFields::Int(int index) const { return YUtil::StrToI(Text(index)); }

int InsFields::IntIn(int index, int low, int high) const {
    const int value = Int(index);
    if (value < low || value > high) throw MalformedInstruction(QString("field %1 is out of range").arg(index));
    return value;
}

bool InsFields::Bool(int index) const { return YUtil::StrToB(Text(index)); }

InsFields InsFields::List(int index, int required) const { return {Text(index), Separator::kItem, required}; }
