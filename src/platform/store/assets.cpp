/*
 * Loads a delivered file whole into a string through SDL, whose buffer is freed on return.
 */
#include "platform/store/assets.h"

#include <SDL.h>

#include "platform/sdl_owner.h"

std::optional<std::string> Assets::Read(std::string_view path) const {
    size_t size = 0;
    const SdlOwner<void, SDL_free> bytes(SDL_LoadFile(FullPath(path).c_str(), &size));
    if (!bytes) return std::nullopt;
    return std::string(static_cast<const char*>(bytes.get()), size);
}
