// A unique_ptr for what SDL hands out, which names the function that takes it back.
#pragma once

#include <memory>

template <auto Free>
struct SdlDeleter {
    template <class T>
    void operator()(T* owned) const {
        Free(owned);
    }
};

template <class T, auto Free>
using SdlOwner = std::unique_ptr<T, SdlDeleter<Free>>;
