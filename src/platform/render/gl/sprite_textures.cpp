#include "platform/render/gl/sprite_textures.h"

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/log.h"
#include "platform/made_in_parallel.h"
#include "platform/render/draw_list.h"
#include "platform/render/silhouette.h"
#include "platform/store/assets.h"

// What a sprite puts on its page, made ready on any thread. Errors are kept to be logged in order.
struct SpritePixels {
    std::vector<Bitmap> colour, mask;  // premultiplied and extruded to the cell, and its first mipmaps; none or both
    std::vector<Vec2> silhouette;
    std::vector<std::string> errors;
};

namespace {

constexpr int kLargestPage = 4096;
constexpr int kFramesKept = 120;
constexpr int kFramesToSettle = 30;  // a scene shows what it needs within its first frames, fades and all
constexpr int kLargeBlock = 1 << 20;

// With this margin, and cells on multiples of it, no neighbour shows in a sprite drawn at down to a quarter its size.
constexpr int kMargin = 4;
// So the mipmaps of a cell down to a quarter need nothing outside it, and are made with its pixels.
constexpr int kCellLevels = 3;

PixelSize SizeOf(const Sprite& sprite) {
    return {static_cast<int>(sprite.pixelSize.x), static_cast<int>(sprite.pixelSize.y)};
}

PixelSize CellOf(const Sprite& sprite) {
    const auto padded = [](int side) { return (side + 3 * kMargin - 1) / kMargin * kMargin; };
    return {padded(SizeOf(sprite).width), padded(SizeOf(sprite).height)};
}

std::optional<Bitmap> LoadPixels(const Assets& assets, const Sprite& sprite, const char* extension,
                                 std::vector<std::string>& errors) {
    std::optional<Bitmap> bitmap =
        Bitmap::Load(assets.FullPath("sprites/" + sprite.name + extension), &errors.emplace_back());
    if (bitmap) errors.pop_back();
    if (!bitmap || bitmap->size == SizeOf(sprite)) return bitmap;
    errors.push_back(sprite.name + extension + " is not of the size that its set lists");
    return std::nullopt;
}

std::vector<Bitmap> WithMipmaps(Bitmap bitmap, int levels) {
    std::vector<Bitmap> all;
    all.push_back(std::move(bitmap));
    while (std::ssize(all) < levels) all.push_back(all.back().HalfSize());
    return all;
}

SpritePixels ReadPixels(const Assets& assets, const Sprite& sprite, PixelSize cell, int margin, int levels) {
    SpritePixels pixels;
    std::optional<Bitmap> colour = LoadPixels(assets, sprite, sprite.isPhoto ? ".jpg" : ".png", pixels.errors);
    if (!colour) return pixels;
    if (margin > 0) pixels.silhouette = FindSilhouette(*colour);
    colour->Premultiply();
    pixels.colour = WithMipmaps(colour->Extruded(cell, margin), levels);
    colour.reset();
    const std::optional<Bitmap> mask =
        sprite.hasMask ? LoadPixels(assets, sprite, ".mask.png", pixels.errors) : std::nullopt;
    if (mask) pixels.mask = WithMipmaps(mask->FirstChannel().Extruded(cell, margin), levels);
    return pixels;
}

// The page's mipmaps below those that the cells brought, from a copy of the last of those.
void WriteSmallMipmaps(Texture& texture, Bitmap smallest) {
    for (int level = kCellLevels; level < texture.Levels(); ++level) {
        smallest = smallest.HalfSize();
        texture.Write({}, smallest, level);
    }
}

// Where a cell's mipmap goes on the copy of the page's last cell level.
void CopyInto(Bitmap& page, PixelPoint corner, const Bitmap& cell) {
    const int shift = kCellLevels - 1;
    for (int y = 0; y < cell.size.height; ++y) {
        std::copy_n(cell.At(0, y), cell.size.width * cell.channels,
                    page.At(corner.x >> shift, (corner.y >> shift) + y));
    }
}

// Only as much of a page as is used, in a measure that the first mipmaps divide evenly.
PixelSize TopOfPage(PixelSize page, int usedHeight) {
    return Texture::CanMipmapAnySize() ? PixelSize{page.width, (usedHeight + 31) / 32 * 32} : page;
}

// Decoding frees blocks of many megabytes, which glibc would keep for the rest of the run.
void ReturnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

SpriteTextures::SpriteTextures(const Assets& assets, const SpriteLibrary& sprites, std::function<void()> letGo)
    : assets_(assets), sprites_(sprites), letGo_(std::move(letGo)), placements_(sprites.All().size()) {
#ifdef __GLIBC__
    // Pixels are large and short-lived, and the helpers free theirs in heaps of their own, which malloc_trim cannot
    // shrink. With the bar fixed, blocks above it go straight back; glibc would raise it after the first such block.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide_);
    maxSide_ = std::min(maxSide_, kLargestPage);
}

void SpriteTextures::BeginFrame(const DrawList& list) {
    ++frame_;
    for (const DrawList::Item& item : list.Items()) {
        if (item.sprite) placements_[item.sprite->index].lastFrame = frame_;
    }
    DropPicturesUnusedFor(kFramesKept);
    if (list.Source() != scene_) {
        scene_ = list.Source();
        sceneShownAt_ = frame_;
        sceneSettled_ = false;
    } else if (!sceneSettled_ && frame_ - sceneShownAt_ >= kFramesToSettle) {
        sceneSettled_ = true;
        DropAtlasesUnusedSince(sceneShownAt_);
    }
}

// A newly shown scene lets go of what the last one alone drew before it adds a texture, so that the two never add up.
void SpriteTextures::Load(const Sprite& sprite) {
    if (!sceneSettled_) DropAtlasesUnusedSince(sceneShownAt_);
    sprite.atlas.empty() ? LoadPicture(sprite) : LoadAtlas(sprite.atlas);
}

// What the last scene alone used would otherwise stay beside what this one uses.
void SpriteTextures::DropAtlasesUnusedSince(int frame) {
    std::map<std::string, int> lastDrawn;
    for (const auto& [name, sprite] : sprites_.All()) {
        if (!sprite.atlas.empty())
            lastDrawn[sprite.atlas] = std::max(lastDrawn[sprite.atlas], placements_[sprite.index].lastFrame);
    }
    bool dropped = false;
    for (auto atlas = atlasPages_.begin(); atlas != atlasPages_.end();) {
        if (lastDrawn[atlas->first] >= frame) {
            ++atlas;
            continue;
        }
        for (const auto& [name, sprite] : sprites_.All()) {
            if (sprite.atlas == atlas->first) placements_[sprite.index] = {};
        }
        atlas = atlasPages_.erase(atlas);
        dropped = true;
    }
    if (dropped) {
        letGo_();
        ReturnFreeMemory();
    }
}

void SpriteTextures::DropPicturesUnusedFor(int frames) {
    const size_t removed = pictures_.remove_if([&](const Picture& picture) {
        Placement& placement = placements_[picture.spriteIndex];
        if (frame_ - placement.lastFrame <= frames) return false;
        if (placement.page) placement = {};  // one that could not be read is not tried again
        return true;
    });
    if (removed > 0) letGo_();
}

size_t SpriteTextures::Bytes() const {
    size_t bytes = 0;
    for (const auto& [atlas, pages] : atlasPages_) {
        for (const TexturePage& page : pages) bytes += page.Bytes();
    }
    for (const Picture& picture : pictures_) bytes += picture.page.Bytes();
    return bytes;
}

void SpriteTextures::LoadPicture(const Sprite& sprite) {
    DropPicturesUnusedFor(0);  // or leafing through the missions would pile up their pictures
    placements_[sprite.index].loaded = true;
    TexturePage& page = pictures_.emplace_back(sprite.index, SizeOf(sprite)).page;
    if (sprite.hasMask) page.mask.emplace(SizeOf(sprite), 1, page.colour.IsMipmapped());
    Upload(sprite, ReadPixels(assets_, sprite, SizeOf(sprite), 0, 1), page, {}, 0);
    page.colour.UpdateMipmaps();
    if (page.mask) page.mask->UpdateMipmaps();
    ReturnFreeMemory();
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
    std::ranges::stable_partition(waiting, &Sprite::hasMask);  // so that the page's mask can end where they do
    std::list<TexturePage>& pages = atlasPages_[atlas];
    while (!waiting.empty()) waiting = FillPage(pages, waiting);
    ReturnFreeMemory();
}

std::vector<const Sprite*> SpriteTextures::FillPage(std::list<TexturePage>& pages,
                                                    const std::vector<const Sprite*>& sprites) {
    std::vector<PixelSize> cells;
    for (const Sprite* sprite : sprites) cells.push_back(CellOf(*sprite));
    cells.push_back(TexturePage::kWhitePatch);
    const size_t masked = std::ranges::count_if(sprites, &Sprite::hasMask);
    const PackedPage packed = PackPage(cells, maxSide_, masked);

    int maskHeight = 0;
    for (size_t i = 0; i < masked; ++i) {
        if (packed.places[i]) maskHeight = std::max(maskHeight, packed.places[i]->y + cells[i].height);
    }
    TexturePage& page = pages.emplace_back(TopOfPage(packed.size, packed.usedHeight), 4, true);
    if (maskHeight > 0) page.mask.emplace(TopOfPage(packed.size, maskHeight), 1, true);
    std::vector<const Sprite*> leftOver, placed;
    std::vector<PixelPoint> corners;
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (!packed.places[i]) {
            leftOver.push_back(sprites[i]);
        } else {
            placed.push_back(sprites[i]);
            corners.push_back(*packed.places[i]);
        }
    }
    Bitmap colourCopy{page.colour.LevelSize(kCellLevels - 1), 4};
    std::optional<Bitmap> maskCopy;
    if (page.mask) maskCopy.emplace(page.mask->LevelSize(kCellLevels - 1), 1);
    // Decoding is most of the work, and needs no GL.
    MakeInParallel(
        placed.size(),
        [&](size_t i) { return ReadPixels(assets_, *placed[i], CellOf(*placed[i]), kMargin, kCellLevels); },
        [&](size_t i, SpritePixels pixels) {
            if (pixels.colour.size() == kCellLevels) CopyInto(colourCopy, corners[i], pixels.colour.back());
            if (pixels.mask.size() == kCellLevels) CopyInto(*maskCopy, corners[i], pixels.mask.back());
            Upload(*placed[i], std::move(pixels), page, corners[i], kMargin);
        });
    if (packed.places.back())
        CopyInto(colourCopy, *packed.places.back(), page.WriteWhitePatch(*packed.places.back(), 4, kCellLevels));
    WriteSmallMipmaps(page.colour, std::move(colourCopy));
    if (maskCopy) WriteSmallMipmaps(*page.mask, std::move(*maskCopy));
    return leftOver;
}

void SpriteTextures::Upload(const Sprite& sprite, SpritePixels pixels, TexturePage& page, PixelPoint corner,
                            int margin) {
    for (const std::string& error : pixels.errors) LogError(error);
    if (pixels.colour.empty()) return;
    for (size_t level = 0; level < pixels.colour.size(); ++level) {
        const PixelPoint at{corner.x >> level, corner.y >> level};
        page.colour.Write(at, pixels.colour[level], static_cast<int>(level));
        if (!pixels.mask.empty()) page.mask->Write(at, pixels.mask[level], static_cast<int>(level));
    }
    Placement& placement = placements_[sprite.index];
    placement.silhouette = std::move(pixels.silhouette);
    placement.page = &page;
    placement.coordinates = page.colour.Coordinates({corner.x + margin, corner.y + margin}, SizeOf(sprite));
}
