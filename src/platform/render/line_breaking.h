// Reading UTF-8, and where a line of it may end.
#pragma once

#include <string_view>

// The character at the offset, which is moved past it. A malformed byte reads as the replacement character.
char32_t NextCharacter(std::string_view text, size_t& offset);

constexpr bool IsBlank(char32_t character) { return character == U' ' || character == U'\u3000'; }

bool MayBreakBetween(char32_t before, char32_t after);
