// A value that changes over time, given by keys in rising order.
#pragma once

#include <utility>
#include <vector>

#include "platform/geometry.h"

template <class T>
using Keyframes = std::vector<std::pair<float, T>>;

// The index of the last key at or before the time, or the first. There must be a key.
template <class T>
size_t KeyAt(const Keyframes<T>& keys, float time) {
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].first <= time) ++i;
    return i;
}

template <class T>
T Interpolate(const Keyframes<T>& keys, float time, bool smooth = false) {
    const size_t i = KeyAt(keys, time);
    if (i + 1 == keys.size() || time <= keys[i].first) return keys[i].second;
    const float t = (time - keys[i].first) / (keys[i + 1].first - keys[i].first);
    return Lerp(keys[i].second, keys[i + 1].second, smooth ? t * t * (3 - 2 * t) : t);
}
