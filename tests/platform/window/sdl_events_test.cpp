/*
 * Tests the translation of SDL events and locales into the program's own types. Mouse positions
 * arrive in window units and finger positions as fractions of the window, and both have to come
 * out as pixels counted from the bottom left.
 */
#include "platform/window/sdl_events.h"

#include <gtest/gtest.h>

namespace {

TEST(SdlEvents, MouseAndFingersArriveInPixelsFromTheBottomLeftOnADenseScreen) {
    // The window measures 128 x 64 units but 256 x 128 pixels, so a unit is two pixels.
    const auto translate = [](const SDL_Event& event) { return ToInputEvent(event, {128, 64}, {256, 128}); };

    const auto click = translate({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 0}});
    EXPECT_EQ(click.value().type, InputEvent::Type::MouseDown);
    // The middle of the unit is meant: (10 + 0.5) * 2 = 21, and 128 - (0 + 0.5) * 2 = 127.
    EXPECT_EQ(click.value().position, (Vec2{21, 127}));
    EXPECT_FALSE(translate({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}}));

    const auto touch = translate({.tfinger = {.type = SDL_FINGERUP, .fingerId = 4, .x = 0.5f, .y = 0.25f}});
    EXPECT_EQ(touch.value().type, InputEvent::Type::FingerUp);
    // 0.5 * 256 = 128, and 128 - 0.25 * 128 = 96.
    EXPECT_EQ(touch.value().position, (Vec2{128, 96}));
    EXPECT_EQ(touch.value().finger, 4);
}

TEST(SdlEvents, TheKindsOfChineseAreToldApart) {
    using enum SystemLanguage;
    // Either part of a locale may be null: without a country Chinese stays undecided, and without
    // a language the result is Other.
    const std::pair<SDL_Locale, SystemLanguage> cases[] = {{{"zh", "CN"}, ChineseSimplified},
                                                           {{"zh", "TW"}, ChineseTraditional},
                                                           {{"zh", nullptr}, Chinese},
                                                           {{"pt", "BR"}, Portuguese},
                                                           {{"de", "DE"}, Other},
                                                           {{nullptr, nullptr}, Other}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(ToSystemLanguage(locale), language);
}

}  // namespace
