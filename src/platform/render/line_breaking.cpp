/*
 * Decodes UTF-8 one character at a time, and tells from the two characters on either side of a gap
 * whether a line may end there.
 */
#include "platform/render/line_breaking.h"

#include <bit>

namespace {

constexpr char32_t kReplacement = U'\uFFFD';

constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}’”…‥、。，．：；！？％）］｝〉》」』】〕・ー～々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
constexpr std::u32string_view kNeverLast = U"([{‘“（［｛〈《「『【〔";

bool IsChineseOrJapanese(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace

char32_t NextCharacter(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    // Keeps the payload bits of the lead byte: with a length of 3 the mask is 0x0F, so 0xE3 leaves
    // 3.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call starts on it.
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text[offset++] & 0x3F);
    }
    return character <= 0x10FFFF ? character : kReplacement;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // Comes first, so that a run of blanks breaks only after its last one.
    if (IsBlank(after)) return false;
    if (IsBlank(before)) return true;
    if (!IsChineseOrJapanese(before) && !IsChineseOrJapanese(after)) return false;
    return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}
