#include "platform/store/assets.h"

#include <SDL.h>

#include <memory>

std::optional<std::string> Assets::Read(std::string_view path) const {
    size_t size = 0;
    const std::unique_ptr<void, decltype(&SDL_free)> bytes(SDL_LoadFile(FullPath(path).c_str(), &size), SDL_free);
    if (!bytes) return std::nullopt;
    return std::string(static_cast<const char*>(bytes.get()), size);
}
