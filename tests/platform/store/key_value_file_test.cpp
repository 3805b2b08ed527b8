/*
 * Tests a flat JSON object used as a typed key-value file, and the reading of a list of text
 * pairs. Values go through Set, Serialize, Parse and Get, and the tests compare either the exact
 * text or the value that comes back. A key that cannot be had as the type asked for yields no
 * value, while malformed text is refused as a whole.
 */
#include "platform/store/key_value_file.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(KeyValueFile, WritesAKeyALineInTheOrderFirstSet) {
    KeyValueFile file;
    file.Set("width", 5);
    file.Set("name", std::string("虫 \"one\"\n"));
    file.Set("scale", 0.368196f);
    file.Set("volume", 1.f);
    file.Set("grid", true);
    // A key that is set again keeps its first place and takes the new value, so "width" stays on
    // top as 6.
    file.Set("width", 6);
    const std::string text =
        "{\n\"width\": 6,\n\"name\": \"虫 \\\"one\\\"\\n\",\n\"scale\": 0.368196,\n\"volume\": 1.0,\n\"grid\": "
        "true\n}\n";
    EXPECT_EQ(file.Serialize(), text);
    EXPECT_EQ(KeyValueFile::Parse(text).value().Serialize(), text);
}

TEST(KeyValueFile, WhateverIsSetGivesAFileThatParses) {
    using Limits = std::numeric_limits<float>;
    for (const float value : {0.1f, -1e-7f, 7.038531e-26f, 16777216.f, Limits::max(), Limits::min()}) {
        KeyValueFile file;
        file.Set("value", value);
        // Neither text is valid UTF-8, and JSON has no number for infinity. The test asks only
        // that the file still parses and the good value comes back exactly.
        file.Set("broken\xFF", std::string("\xC3("));
        file.Set("infinite", Limits::infinity());
        EXPECT_EQ(KeyValueFile::Parse(file.Serialize()).value().Get<float>("value"), value);
    }
}

TEST(KeyValueFile, AKeyOfTheWrongTypeIsMissing) {
    const KeyValueFile file =
        KeyValueFile::Parse(R"({"whole": 3, "half": 2.5, "text": "3", "huge": 4294967299, "beyond": 1e99, "null": null,
                               "list": [1], "object": {"inner": 1}, "last": true})")
            .value();
    EXPECT_EQ(file.Get<float>("whole"), 3.f);
    EXPECT_EQ(file.Get<bool>("last"), true);
    // These are optionals, so what is tested is whether a value is there, not whether it is true.
    // 1e99 fits a double but not a float.
    EXPECT_FALSE(file.Get<bool>("whole") || file.Get<std::string>("whole") || file.Get<float>("beyond"));
    // "huge" is 2^32 + 3 and would turn into 3 if it were cut to 32 bits. "inner" is missing
    // because keys of a nested object are not lifted out.
    for (const char* key : {"half", "text", "huge", "null", "list", "object", "inner", "last", "absent"}) {
        EXPECT_EQ(file.Get<int>(key), std::nullopt) << key;
    }
}

TEST(KeyValueFile, RefusesWhatIsNotOneObjectHoweverDeep) {
    // A parser that calls itself for each bracket would run out of stack on a million of them.
    const std::string deep(1'000'000, '[');
    for (const std::string& text :
         std::vector<std::string>{"", "3", "null", "[]", "[{}]", "{", "{}{}", "{\"a\": 1,}", "{\"a\": \"\xFF\"}",
                                  "{\"a\": 1e999}", deep, "{\"a\":" + deep}) {
        EXPECT_FALSE(KeyValueFile::Parse(text)) << text.substr(0, 20);
        EXPECT_FALSE(ParseTextItems(text)) << text.substr(0, 20);
    }
}

TEST(TextItems, ComeInOrderOrNotAtAll) {
    EXPECT_EQ(ParseTextItems(R"({"items": [{"key": "b", "value": "1"}, {"key": "a", "value": "2"}]})"),
              (std::vector<std::pair<std::string, std::string>>{{"b", "1"}, {"a", "2"}}));
    // One bad item spoils the whole list: the value 1 is a number where a text is needed.
    for (const char* text : {R"({"items": null})", R"({"items": [3]})", R"({"items": [{"key": "a", "value": 1}]})"}) {
        EXPECT_FALSE(ParseTextItems(text)) << text;
    }
}

}  // namespace
