// What is drawn over what: by layer, then by order within the layer, then by when it was queued.
#pragma once

#include <cstdint>

// The game names its own layers, from 0 at the back.
enum class Layer : std::uint8_t {};

// Over everything, in screen pixels, and spared by the grey filter.
inline constexpr Layer kInterfaceLayer{255};

struct Sorting {
    Layer layer{};
    int order = 0;
};
