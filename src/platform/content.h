// All that is delivered with the game and never changes while it runs. Costly to open, so tests share one.
#pragma once

#include "platform/render/fonts.h"
#include "platform/render/look.h"
#include "platform/render/sprite.h"
#include "platform/store/assets.h"

struct Content {
    explicit Content(const std::string& folder)
        : assets(folder), sprites(assets), looks(assets, sprites), fonts(assets) {}

    Assets assets;
    SpriteLibrary sprites;
    LookLibrary looks;
    Fonts fonts;
};
