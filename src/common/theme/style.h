// The spacing scale, the colours and the text styles. A style is varied in place: kBody.Centred().Colored(kAccent).
#pragma once

#include "platform/ui/skin.h"

namespace theme {

inline constexpr float kTight = 8;
inline constexpr float kGap = 16;
inline constexpr float kPad = 24;
inline constexpr float kWide = 40;

inline constexpr float kIconSize = 40;
inline constexpr float kRowHeight = 64;     // what a finger presses in a list
inline constexpr float kButtonHeight = 80;  // and anywhere else

inline constexpr Color kAccent{1, 0.706f, 0.235f};
inline constexpr Color kInk{0.91f, 0.933f, 0.961f};
inline constexpr Color kMuted{0.561f, 0.639f, 0.722f};
inline constexpr Color kInkOnAccent{0.09f, 0.07f, 0.04f};
inline constexpr Color kGood{0.45f, 0.87f, 0.45f};
inline constexpr Color kBad{1, 0.38f, 0.33f};

inline constexpr ui::TextLook kBody{{.size = 28}, kInk};
inline constexpr ui::TextLook kNote = kBody.Sized(26).Colored(kMuted);
inline constexpr ui::TextLook kValue = kBody.Sized(30).Bold().OneLine();
inline constexpr ui::TextLook kHeading = kValue.Sized(36);
inline constexpr ui::TextLook kTitle = kValue.Sized(56);

}  // namespace theme
