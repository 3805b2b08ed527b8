// Turns a draw list into quads, and into as few runs of them as can each be one draw call.
#pragma once

#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/gl/glyph_cache.h"
#include "platform/render/gl/sprite_textures.h"

struct Vertex {
    Vec2 position;  // screen pixels
    Vec2 coordinates;
    DrawList::Rgba color, team;
};

struct Batch {
    static constexpr size_t kMostQuads = 0x10000 / 4;  // indices are of 16 bits

    const TexturePage* page;
    bool inWorld;
    std::int16_t clip;
    size_t firstQuad;
    size_t quads = 0;
    bool masked = false;
    float pixels = 0;  // roughly, of its sprites

    bool CanTake(const Batch& next) const {
        return page == next.page && inWorld == next.inWorld && clip == next.clip && quads + next.quads <= kMostQuads;
    }
};

class Batcher {
public:
    Batcher(SpriteTextures& sprites, GlyphCache& glyphs) : sprites_(sprites), glyphs_(glyphs) {}

    void Build(DrawList& list);

    const std::vector<Vertex>& Vertices() const { return vertices_; }  // four a quad, counter-clockwise
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    using Item = DrawList::Item;

    void BuildOnce(DrawList& list);
    void MergeBatches();
    bool CoversHeldText(const Item& item) const;
    void ReleaseHeldTexts(const DrawList& list);
    void AddSprite(const Item& item);
    void AddSilhouette(const Item& item, const SpriteTextures::Placement& placement);
    void AddFill(const Item& item);
    void AddText(const Item& item, const DrawList& list);
    void OpenQuad(const Item& item, const TexturePage& page);
    void AddQuad(const Item& item, const TexturePage& page, const Affine& frame, const Rect& coordinates);

    SpriteTextures& sprites_;
    GlyphCache& glyphs_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<const Item*> heldTexts_;
};
