/*
 * Feeds small JSON texts to a TextStore and checks both what it answers and what it writes to
 * stderr, because the log tells a real load from a skipped one. Every test starts with a fresh
 * store that answers "missing" for an unknown key.
 */
#include "common/text_store.h"

#include <gmock/gmock.h>

#include "support/test_platform.h"

namespace {

using testing::HasSubstr;

struct TextStoreTest : testing::Test {
    // Returns the log.
    std::string Add(const std::string& file, std::string_view json) {
        testing::internal::CaptureStderr();
        store.AddTexts(file, json);
        return testing::internal::GetCapturedStderr();
    }

    static constexpr std::string_view kTwoTexts =
        R"({"items": [{"key": "a", "value": "1"}, {"key": "b", "value": "2"}]})";
    TextStore store{"missing"};
};

TEST_F(TextStoreTest, AFileIsLoadedOnceUntilTheStoreIsCleared) {
    EXPECT_FALSE(store.GetIsReady());
    EXPECT_EQ(Add("file", kTwoTexts), "Data loaded, dictionary contains: 2 entries\n");
    // The same name again: an empty log means nothing was read a second time.
    EXPECT_EQ(Add("file", kTwoTexts), "");
    EXPECT_EQ(store.GetLocalizedValue("b"), "2");
    EXPECT_EQ(store.GetLocalizedValue("B"), "missing");

    // Drops the texts and lets the same name load again below, yet the store still counts as
    // ready.
    store.SetToLoadNewLanguage();
    EXPECT_EQ(store.GetLocalizedValue("b"), "missing");
    EXPECT_TRUE(store.GetIsReady());
    Add("file", kTwoTexts);
    EXPECT_EQ(store.GetLocalizedValue("b"), "2");
}

TEST_F(TextStoreTest, ARepeatedKeyEndsTheLoad) {
    EXPECT_THAT(Add("file", R"({"items": [{"key": "a", "value": "1"}, {"key": "a", "value": "2"},
                                          {"key": "b", "value": "3"}]})"),
                testing::AllOf(HasSubstr("error"), testing::Not(HasSubstr("Data loaded"))));
    // Entries ahead of the repeat stay and those behind it are lost: "a" keeps 1, "b" is not
    // reached.
    EXPECT_EQ(store.GetLocalizedValue("a"), "1");
    EXPECT_EQ(store.GetLocalizedValue("b"), "missing");
    EXPECT_FALSE(store.GetIsReady());
}

TEST_F(TextStoreTest, AMissingOrDamagedFileIsOnlyLogged) {
    testing::internal::CaptureStderr();
    store.LoadLocalizedText(TestContent().assets, "localizedUI_nowhere");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("error: Cannot find file!"));
    // Each text doubles as its file name, so none of the three can be skipped as already loaded.
    for (const char* json : {"", "[]", R"({"items": [{"key": 1}]})"}) EXPECT_THAT(Add(json, json), HasSubstr("error"));
    EXPECT_FALSE(store.GetIsReady());
}

}  // namespace
