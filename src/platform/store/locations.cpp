/*
 * Looks up the two folders the game needs and returns a path, or logs the reason and returns
 * nothing. The assets folder is searched for in two places, while the data folder is whatever SDL
 * provides.
 */
#include "platform/store/locations.h"

#include <SDL.h>

#include "platform/log.h"
#include "platform/sdl_owner.h"
#include "platform/store/assets.h"

std::optional<std::string> FindAssetsFolder(const std::string& game) {
    const SdlOwner<char, SDL_free> base(SDL_GetBasePath());
    const std::string program = base ? base.get() : "";
    const std::string beside = program + "assets", installed = program + "../share/" + game + "/assets";
    for (const std::string& folder : {beside, installed}) {
        // Reading a known file is the test, so an assets folder without it beside the program does
        // not hide the installed one.
        if (Assets(folder).Read("sprites/atlases.json")) return folder;
    }
    LogError("The game's assets are missing: they are neither in " + beside + " nor in " + installed + ".");
    return std::nullopt;
}

std::optional<std::string> FindDataFolder(const std::string& game) {
    const SdlOwner<char, SDL_free> folder(SDL_GetPrefPath(nullptr, game.c_str()));
    if (folder) return folder.get();
    LogError(std::string("There is no folder to keep settings and maps in, so they last only until the game ends: ") +
             SDL_GetError());
    return std::nullopt;
}
