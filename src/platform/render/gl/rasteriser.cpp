#include "platform/render/gl/rasteriser.h"

#include <algorithm>
#include <cctype>

namespace {

// As they appear in the renderer names of the software GLs, also where a translating layer names the one beneath it.
constexpr std::string_view kSoftwareNames[] = {"llvmpipe", "softpipe", "swiftshader", "software rasterizer"};

bool HasIgnoringCase(std::string_view text, std::string_view lowerCasePart) {
    return !std::ranges::search(text, lowerCasePart, [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            }).empty();
}

}  // namespace

Rasteriser RasteriserNamed(std::string_view rendererName) {
    const bool software =
        std::ranges::any_of(kSoftwareNames, [&](std::string_view name) { return HasIgnoringCase(rendererName, name); });
    return software ? Rasteriser::Software : Rasteriser::Gpu;
}
