// A record of a map file: fields joined by ";", integers in decimal, flags as "True" or "False".
#pragma once

#include <string>
#include <type_traits>

#include "platform/numbers.h"

template <class T>
concept RecordNumber = std::is_same_v<T, int> || std::is_enum_v<T>;

// Reads as far as the record goes: a field that is not there, or an integer that does not parse, leaves its target.
class RecordReader {
public:
    explicit RecordReader(std::string_view record) : fields_(Split(record, ';')) {}

    size_t Size() const { return fields_.size(); }
    std::optional<int> Int(size_t index) const { return index < Size() ? ParseInt(fields_[index]) : std::nullopt; }
    bool Flag(size_t index) const { return index < Size() && fields_[index] == "True"; }

    template <RecordNumber T>
    void Read(size_t index, T& target) const {
        if (const std::optional<int> value = Int(index)) target = static_cast<T>(*value);
    }
    void Read(size_t index, bool& target) const {
        if (index < Size()) target = Flag(index);
    }
    void Read(size_t index, std::string& target) const {
        if (index < Size()) target = fields_[index];
    }

    // Consecutive fields.
    template <class... Fields>
    void ReadFrom(size_t first, Fields&... targets) const {
        (Read(first++, targets), ...);
    }

private:
    std::vector<std::string_view> fields_;
};

inline std::string RecordField(bool flag) { return flag ? "True" : "False"; }
inline std::string RecordField(const std::string& text) { return text; }
template <RecordNumber T>
std::string RecordField(T number) {
    return std::to_string(static_cast<int>(number));
}

template <class First, class... Rest>
std::string JoinRecord(const First& first, const Rest&... rest) {
    std::string record = RecordField(first);
    ((record += ';', record += RecordField(rest)), ...);
    return record;
}
