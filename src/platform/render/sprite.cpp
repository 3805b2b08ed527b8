/*
 * Loads the descriptions of sprites and finds them by name. The constructor goes from the list of
 * atlases to the sets in each, and from there to the entries of each set's own file. Get answers
 * from the map this fills.
 */
#include "platform/render/sprite.h"

#include "platform/log.h"
#include "platform/store/json.h"

namespace {

Sprite ReadSprite(const Json& entry) {
    Sprite sprite;
    sprite.density = entry.at("density");
    sprite.pixelSize = entry.at("size");
    const Vec2 pivot = entry.at("pivot");
    // The pivot is in pixels from the top left with y down, while bounds have y up. At density
    // 100, a size of 100 by 50 with its pivot at (50, 50) spans (-0.5, 0) to (0.5, 0.5).
    sprite.bounds = {Vec2{-pivot.x, pivot.y - sprite.pixelSize.y} / sprite.density,
                     Vec2{sprite.pixelSize.x - pivot.x, pivot.y} / sprite.density};
    if (entry.contains("border")) {
        const auto side = [&](size_t i) { return entry["border"].at(i).get<float>() / sprite.density; };
        sprite.border = {side(0), side(1), side(2), side(3)};
    }
    sprite.hasMask = entry.value("mask", false);
    sprite.isPhoto = entry.value("photo", false);
    return sprite;
}

}  // namespace

SpriteLibrary::SpriteLibrary(const Assets& assets) {
    const auto readSet = [&](const std::string& atlas, const std::string& set) {
        ReadJsonAsset(assets, "sprites/" + set + ".json", [&](const Json& entries) {
            for (const auto& [key, entry] : entries.items()) {
                Sprite sprite = ReadSprite(entry);
                sprite.name = set + "/" + key;
                sprite.atlas = atlas;
                // Taken before the sprite joins. A repeated name leaves the first entry in place
                // and uses up no number.
                sprite.index = static_cast<int>(sprites_.size());
                sprites_.emplace(sprite.name, sprite);
            }
        });
    };
    ReadJsonAsset(assets, "sprites/atlases.json", [&](const Json& atlases) {
        for (const auto& [atlas, sets] : atlases.items()) {
            for (const Json& set : sets) readSet(atlas, set);
        }
    });
}

const Sprite* SpriteLibrary::Get(std::string_view name) {
    if (const auto found = sprites_.find(name); found != sprites_.end()) return &found->second;
    if (missing_.emplace(name).second) LogError("There is no sprite named " + std::string(name));
    return nullptr;
}
