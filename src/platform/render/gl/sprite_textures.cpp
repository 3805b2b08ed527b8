#include "platform/render/gl/sprite_textures.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/store/assets.h"

namespace {

constexpr int kLargestPage = 4096;
constexpr int kFramesKept = 120;

// With this margin, and cells on multiples of it, no neighbour shows in a sprite drawn at down to a quarter its size.
constexpr int kMargin = 4;

PixelSize SizeOf(const Sprite& sprite) {
    return {static_cast<int>(sprite.pixelSize.x), static_cast<int>(sprite.pixelSize.y)};
}

PixelSize CellOf(const Sprite& sprite) {
    const auto padded = [](int side) { return (side + 3 * kMargin - 1) / kMargin * kMargin; };
    return {padded(SizeOf(sprite).width), padded(SizeOf(sprite).height)};
}

std::optional<Bitmap> LoadPixels(const Assets& assets, const Sprite& sprite, const char* extension) {
    std::optional<Bitmap> bitmap = Bitmap::Load(assets.FullPath("sprites/" + sprite.name + extension));
    if (!bitmap || bitmap->size == SizeOf(sprite)) return bitmap;
    LogError(sprite.name + extension + " is not of the size that its set lists");
    return std::nullopt;
}

void UpdateMipmaps(TexturePage& page) {
    page.colour.UpdateMipmaps();
    if (page.mask) page.mask->UpdateMipmaps();
}

}  // namespace

SpriteTextures::SpriteTextures(const Assets& assets, const SpriteLibrary& sprites)
    : assets_(assets), sprites_(sprites), placements_(sprites.All().size()) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide_);
    maxSide_ = std::min(maxSide_, kLargestPage);
}

void SpriteTextures::BeginFrame() {
    ++frame_;
    pictures_.remove_if([&](const Picture& picture) {
        Placement& placement = placements_[picture.spriteIndex];
        if (frame_ - placement.lastFrame <= kFramesKept) return false;
        if (placement.page) placement = {};  // one that could not be read is not tried again
        return true;
    });
}

size_t SpriteTextures::Bytes() const {
    size_t bytes = 0;
    for (const TexturePage& page : atlasPages_) bytes += page.Bytes();
    for (const Picture& picture : pictures_) bytes += picture.page.Bytes();
    return bytes;
}

void SpriteTextures::LoadPicture(const Sprite& sprite) {
    placements_[sprite.index].loaded = true;
    TexturePage& page = pictures_.emplace_back(sprite.index, SizeOf(sprite)).page;
    Upload(sprite, page, {}, SizeOf(sprite), 0);
    UpdateMipmaps(page);
}

void SpriteTextures::LoadAtlas(const std::string& atlas) {
    std::vector<const Sprite*> waiting;
    for (const auto& [name, sprite] : sprites_.All()) {
        if (sprite.atlas != atlas) continue;
        placements_[sprite.index].loaded = true;
        if (std::max(CellOf(sprite).width, CellOf(sprite).height) > maxSide_) {
            LogError(name + " is too large for an atlas");
        } else {
            waiting.push_back(&sprite);
        }
    }
    while (!waiting.empty()) waiting = FillPage(waiting);
}

std::vector<const Sprite*> SpriteTextures::FillPage(const std::vector<const Sprite*>& sprites) {
    std::vector<PixelSize> cells;
    for (const Sprite* sprite : sprites) cells.push_back(CellOf(*sprite));
    cells.push_back(TexturePage::kWhitePatch);
    const PackedPage packed = PackPage(cells, maxSide_);

    PixelSize size = packed.size;
    if (Texture::CanMipmapAnySize()) size.height = (packed.usedHeight + 63) / 64 * 64;  // up to half the memory
    TexturePage& page = atlasPages_.emplace_back(size, 4, true);
    std::vector<const Sprite*> leftOver;
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (packed.places[i]) {
            Upload(*sprites[i], page, *packed.places[i], cells[i], kMargin);
        } else {
            leftOver.push_back(sprites[i]);
        }
    }
    if (packed.places.back()) page.WriteWhitePatch(*packed.places.back(), 4);
    UpdateMipmaps(page);
    return leftOver;
}

void SpriteTextures::Upload(const Sprite& sprite, TexturePage& page, PixelPoint corner, PixelSize cell, int margin) {
    std::optional<Bitmap> colour = LoadPixels(assets_, sprite, sprite.isPhoto ? ".jpg" : ".png");
    if (!colour) return;
    colour->Premultiply();
    if (margin > 0) colour = colour->Extruded(cell, margin);
    page.colour.Write(corner, *colour);
    if (const auto mask = sprite.hasMask ? LoadPixels(assets_, sprite, ".mask.png") : std::nullopt) {
        if (!page.mask) page.mask.emplace(page.colour.Size(), 1, page.colour.IsMipmapped());
        page.mask->Write(corner, mask->FirstChannel().Extruded(cell, margin));
    }
    placements_[sprite.index].page = &page;
    placements_[sprite.index].coordinates =
        page.colour.Coordinates({corner.x + margin, corner.y + margin}, SizeOf(sprite));
}
