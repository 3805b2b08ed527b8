// The form of the settings and of maps: one JSON object, a key per line, in the order written.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

class KeyValueFile {
public:
    using Value = std::variant<bool, int, float, std::string>;

    // Nothing when the text is not such an object, however deep or large it is.
    static std::optional<KeyValueFile> Parse(std::string_view text);
    std::string Serialize() const;

    // T is one of Value's types. A key of another type counts as missing, but a whole number serves as a float.
    template <class T>
    std::optional<T> Get(const std::string& key) const;

    bool Has(const std::string& key) const { return indexOfKey_.contains(key); }
    void Set(const std::string& key, Value value);  // a key that is there keeps its place

private:
    std::vector<std::pair<std::string, Value>> entries_;
    std::unordered_map<std::string, size_t> indexOfKey_;
};

// The pairs of a text of the form {"items": [{"key": ..., "value": ...}]}, in order; nothing when it has another.
std::optional<std::vector<std::pair<std::string, std::string>>> ParseTextItems(std::string_view text);
