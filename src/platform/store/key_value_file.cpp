/*
 * Turns a flat JSON object into typed entries and back. Parse lets the JSON library feed its
 * events to Reader, which hands the outermost members to Set. The entries stay in the order in
 * which their keys first came, with an index from key to place, so Serialize writes them in that
 * order. ParseTextItems stands apart: it builds a full tree to read a list of key and text pairs.
 */
#include "platform/store/key_value_file.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "platform/store/json.h"

namespace {

// Takes the members of the outermost object as they stream by, so no tree is ever built. A value that the file cannot
// hold (null, a list, an object, a number beyond a float) leaves its key missing.
class Reader final : public Json::json_sax_t {
public:
    bool boolean(bool value) override { return Keep(value); }
    bool number_integer(std::int64_t value) override { return KeepWhole(value); }
    bool number_unsigned(std::uint64_t value) override { return KeepWhole(value); }
    bool number_float(double, const std::string& digits) override {
        float value = 0;  // read afresh: going by way of a double would round twice
        const bool fits = std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc();
        // A number that does not fit is treated as a null: its key is not set and the parse goes
        // on.
        return fits ? Keep(value) : null();
    }
    bool string(std::string& value) override { return Keep(std::move(value)); }
    bool null() override { return depth_ > 0; }
    bool binary(Json::binary_t&) override { return false; }

    bool key(std::string& name) override {
        key_ = name;
        return true;
    }
    bool start_object(size_t) override { return ++depth_ > 0; }
    // The outermost value has to be an object: "[1]" reaches only depth 1 here and stops the
    // parse, while the list in {"a": [1]} reaches 2 and is passed over.
    bool start_array(size_t) override { return ++depth_ > 1; }
    bool end_object() override { return depth_-- > 0; }
    bool end_array() override { return depth_-- > 0; }
    bool parse_error(size_t, const std::string&, const Json::exception&) override { return false; }

    KeyValueFile file;

private:
    template <class Whole>
    bool KeepWhole(Whole value) {
        // A whole number outside the range of int is kept as a float, as 3000000000 is.
        return std::in_range<int>(value) ? Keep(static_cast<int>(value)) : Keep(static_cast<float>(value));
    }
    bool Keep(KeyValueFile::Value value) {
        // In {"a": {"b": 1}, "c": 2} only c is set, since b arrives at depth 2. A bare value at
        // depth 0 returns false, which ends the parse.
        if (depth_ == 1) file.Set(key_, std::move(value));
        return depth_ > 0;
    }

    std::string key_;
    size_t depth_ = 0;
};

std::string ToJson(bool value) { return value ? "true" : "false"; }
std::string ToJson(int value) { return std::to_string(value); }
std::string ToJson(const std::string& value) {
    // Bytes that are not valid UTF-8 are replaced; the library's default would throw.
    return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ToJson(float value) {
    // JSON has no infinity or NaN; the null leaves the key missing when read back.
    if (!std::isfinite(value)) return "null";
    char buffer[32];
    const std::string digits(buffer, std::to_chars(buffer, std::end(buffer), value).ptr);
    // A float of 3 is written as "3.0", so that it comes back as a float and not an int. "1e+20"
    // already shows what it is.
    return digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits;
}

}  // namespace

std::optional<KeyValueFile> KeyValueFile::Parse(std::string_view text) {
    Reader reader;
    if (!Json::sax_parse(text, &reader)) return std::nullopt;
    return std::move(reader.file);
}

std::string KeyValueFile::Serialize() const {
    std::string text = "{";
    for (const auto& [key, value] : entries_) {
        text += text.size() > 1 ? ",\n" : "\n";
        text += ToJson(key) + ": " + std::visit([](const auto& held) { return ToJson(held); }, value);
    }
    return text + "\n}\n";
}

template <class T>
std::optional<T> KeyValueFile::Get(const std::string& key) const {
    const auto found = indexOfKey_.find(key);
    if (found == indexOfKey_.end()) return std::nullopt;
    const Value& value = entries_[found->second].second;
    if (const T* held = std::get_if<T>(&value)) return *held;
    // A file may say 3 where a float is wanted, so an int is converted. The reverse is not done:
    // asking for an int where 3.0 is held gives nothing.
    if constexpr (std::is_same_v<T, float>) {
        if (const int* whole = std::get_if<int>(&value)) return static_cast<float>(*whole);
    }
    return std::nullopt;
}

// The template's body is visible only here, so these four are the types that other sources can
// link against.
template std::optional<bool> KeyValueFile::Get(const std::string&) const;
template std::optional<int> KeyValueFile::Get(const std::string&) const;
template std::optional<float> KeyValueFile::Get(const std::string&) const;
template std::optional<std::string> KeyValueFile::Get(const std::string&) const;

void KeyValueFile::Set(const std::string& key, Value value) {
    // The index offered is the place a new entry will take. A known key keeps its old index, so
    // its value is replaced without changing the order.
    const auto [place, isNew] = indexOfKey_.try_emplace(key, entries_.size());
    if (isNew) entries_.emplace_back().first = key;
    entries_[place->second].second = std::move(value);
}

std::optional<std::vector<std::pair<std::string, std::string>>> ParseTextItems(std::string_view text) {
    try {
        const Json file = Json::parse(text);
        std::vector<std::pair<std::string, std::string>> items;
        // Asking for the array type throws if "items" is anything else. One bad item, such as a
        // value that is not a string, likewise rejects the whole text.
        for (const Json& item : file.at("items").get_ref<const Json::array_t&>()) {
            items.emplace_back(item.at("key").get<std::string>(), item.at("value").get<std::string>());
        }
        return items;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}
