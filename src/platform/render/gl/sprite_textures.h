// The sprites' pixels on the GL. An atlas is packed when one of its sprites is first drawn, and stays while its scene
// lasts: one that a newly shown scene has not drawn in its first half second is let go, or sooner, when that scene
// first needs a texture that is not there yet. A picture with a texture of its own is let go once it has not been
// drawn for a while, or another one takes its place.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/render/gl/texture.h"
#include "platform/render/sprite.h"

class Camera;
class DrawList;
struct SpritePixels;

class SpriteTextures {
public:
    struct Placement {
        const TexturePage* page = nullptr;  // null when the picture could not be read
        Rect coordinates;
        std::vector<Vec2> silhouette;  // see FindSilhouette
        bool loaded = false;
        int lastFrame = 0;
    };

    // Told each time that textures have been deleted, before any other is made.
    SpriteTextures(const Assets& assets, const SpriteLibrary& sprites, std::function<void()> letGo);

    const Placement& Get(const Sprite& sprite) {
        Placement& placement = placements_[sprite.index];
        if (!placement.loaded) Load(sprite);
        return placement;
    }

    void BeginFrame(const DrawList& list);  // before any of its sprites is asked for
    size_t Bytes() const;

private:
    struct Picture {
        Picture(int spriteIndex, PixelSize size)
            : spriteIndex(spriteIndex), page(size, 4, Texture::CanMipmapAnySize()) {}

        int spriteIndex;
        TexturePage page;
    };

    void Load(const Sprite& sprite);
    void DropPicturesUnusedFor(int frames);
    void DropAtlasesUnusedSince(int frame);
    void LoadPicture(const Sprite& sprite);
    void LoadAtlas(const std::string& atlas);
    // Gives those left over.
    std::vector<const Sprite*> FillPage(std::list<TexturePage>& pages, const std::vector<const Sprite*>& sprites);
    void Upload(const Sprite& sprite, SpritePixels pixels, TexturePage& page, PixelPoint corner, int margin);

    const Assets& assets_;
    const SpriteLibrary& sprites_;
    std::function<void()> letGo_;
    int maxSide_ = 0;
    int frame_ = 0;
    std::vector<Placement> placements_;                         // by Sprite::index
    std::map<std::string, std::list<TexturePage>> atlasPages_;  // by atlas
    const Camera* scene_ = nullptr;                             // the source of the last frame's list
    int sceneShownAt_ = 0;
    bool sceneSettled_ = true;
    std::list<Picture> pictures_;
};
