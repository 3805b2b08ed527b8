#include "platform/render/renderer.h"

#include <algorithm>
#include <cstddef>

#include "platform/content.h"
#include "platform/log.h"
#include "platform/render/gl/batcher.h"
#include "platform/render/gl/rasteriser.h"
#include "platform/render/gl/sprite_shader.h"

namespace {

// A software rasteriser sets to work only on what it has been handed. So there a large frame goes out in two parts,
// the first a quarter of its quads, which is drawn while the rest is still being queued. A GPU that draws in tiles
// would instead write the half-drawn frame out at the flush and read it back in, so it gets each frame in one pass.
constexpr size_t kFewQuads = 2000;
constexpr size_t kFirstPartShare = 4;
// What a software rasteriser has been handed stays on hand, textures and all, until it reuses that place; frames in
// two parts keep it to a few places, and it never has more than kMostPlaces.
constexpr int kPartsStillAtWork = 2;
constexpr int kMostPlaces = 64;

std::vector<GLushort> QuadIndices() {
    std::vector<GLushort> indices;
    for (size_t quad = 0; quad < Batch::kMostQuads; ++quad) {
        for (const size_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    return indices;
}

std::string CurrentRendererName() {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "";
}

// GLES 2 has no base vertex, so each batch points the attributes at its own first one.
void PointAtVertices(size_t first) {
    const auto point = [&](GLuint attribute, GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(first * sizeof(Vertex) + offset));
    };
    point(SpriteShader::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    point(SpriteShader::kCoordinates, 2, GL_FLOAT, offsetof(Vertex, coordinates));
    point(SpriteShader::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    point(SpriteShader::kTeam, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, team));
}

void BindTextures(const Batch& batch) {
    if (batch.masked) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, batch.page->mask->Id());
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, batch.page->colour.Id());
}

float MaskStretch(const TexturePage& page) {
    return page.mask ? static_cast<float>(page.colour.Size().height) / page.mask->Size().height : 1;
}

void Clip(const Batch& batch, const DrawList& list) {
    if (batch.clip < 0) return glDisable(GL_SCISSOR_TEST);
    const Rect& clip = list.Clips()[batch.clip];
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(clip.min.x), static_cast<GLint>(clip.min.y), static_cast<GLsizei>(clip.Size().x),
              static_cast<GLsizei>(clip.Size().y));
}

void Clear(const DrawList& list) {
    const Color background = Greyed(list.Background(), list.GrayScale());
    glViewport(0, 0, static_cast<GLsizei>(list.ScreenSize().x), static_cast<GLsizei>(list.ScreenSize().y));
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Hands each batch over in one draw call, or in two where the first part ends inside it; each piece is given its first
// quad, its count, whether it begins its batch and whether a flush follows it.
template <class Draw>
void InParts(const std::vector<Batch>& batches, Rasteriser rasteriser, Draw draw) {
    size_t quads = 0;
    for (const Batch& batch : batches) quads += batch.quads;
    const bool split = rasteriser == Rasteriser::Software && quads > kFewQuads;
    const size_t firstPart = split ? quads / kFirstPartShare : quads;
    size_t sent = 0;
    for (const Batch& batch : batches) {
        for (size_t done = 0; done < batch.quads;) {
            const bool endsFirstPart = sent < firstPart && sent + batch.quads - done >= firstPart;
            const size_t piece = endsFirstPart ? firstPart - sent : batch.quads - done;
            draw(batch, batch.firstQuad + done, piece, done == 0, endsFirstPart && firstPart < quads);
            done += piece;
            sent += piece;
        }
    }
}

}  // namespace

struct Renderer::Parts {
    Parts(Content& content, Rasteriser rasteriser)
        : rasteriser(rasteriser),
          sprites(content.assets, content.sprites, [this] { Drain(); }),
          glyphs(content.fonts) {}

    const SpriteShader& Shader(bool masked, bool grey) {
        if (!shaders[masked][grey]) shaders[masked][grey].emplace(masked, grey);
        return *shaders[masked][grey];
    }

    void Drain();

    Rasteriser rasteriser;
    SpriteTextures sprites;
    GlyphCache glyphs;
    Batcher batcher{sprites, glyphs};
    std::optional<SpriteShader> shaders[2][2];
    GLuint vertexBuffer = 0, indexBuffer = 0;
    Texture blank{{1, 1}, 4};
    int mostParts = 1;  // that a frame has been handed in
    int lastParts = 0;
    int walks = 0;
};

Renderer::Renderer(Content& content, const std::string& rendererName) {
    const std::string name = rendererName.empty() ? CurrentRendererName() : rendererName;
    const Rasteriser rasteriser = RasteriserNamed(name);
    Log("Drawing with " + name +
        (rasteriser == Rasteriser::Software ? ": a software rasteriser, handed a crowded frame in two parts"
                                            : ": a GPU, handed each frame in one pass"));
    parts_ = std::make_unique<Parts>(content, rasteriser);
    glGenBuffers(1, &parts_->vertexBuffer);
    glGenBuffers(1, &parts_->indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, parts_->vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, parts_->indexBuffer);
    const std::vector<GLushort> indices = QuadIndices();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &parts_->vertexBuffer);
    glDeleteBuffers(1, &parts_->indexBuffer);
}

void Renderer::Prepare(DrawList& list) {
    parts_->sprites.BeginFrame(list);
    parts_->batcher.Build(list);
}

// A software rasteriser takes the first place whose work is done. So parts that each find the one before still at
// work walk it through every place that frames have used, and textures just let go really go, before the next is
// made. They are drawn over the whole view, which is cleared before it next shows, and add nothing to it. A GPU's
// driver frees what is deleted once its frames are done with it, by itself.
void Renderer::Parts::Drain() {
    if (rasteriser != Rasteriser::Software) return;
    ++walks;
    const Vertex corners[] = {
        {{0, 0}, {0, 0}, {}, {}}, {{1, 0}, {1, 0}, {}, {}}, {{1, 1}, {1, 1}, {}, {}}, {{0, 1}, {0, 1}, {}, {}}};
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STREAM_DRAW);
    Shader(false, false).Use({1, 1}, 0, 1);
    glBindTexture(GL_TEXTURE_2D, blank.Id());
    glDisable(GL_SCISSOR_TEST);
    PointAtVertices(0);
    for (int place = 0; place < std::min(mostParts + kPartsStillAtWork, kMostPlaces); ++place) {
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
        glFlush();
    }
    // Until the walk is done, the places that it went through still count as at work, and keep what they held.
    glFinish();
}

void Renderer::Submit(const DrawList& list) {
    Clear(list);
    const std::vector<Vertex>& vertices = parts_->batcher.Vertices();
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    int parts = 1;
    InParts(parts_->batcher.Batches(), parts_->rasteriser,
            [&](const Batch& batch, size_t firstQuad, size_t quads, bool first, bool flush) {
                if (first) {
                    parts_->Shader(batch.masked, batch.inWorld && list.GrayScale() > 0)
                        .Use(list.ScreenSize(), list.GrayScale(), MaskStretch(*batch.page));
                    BindTextures(batch);
                    Clip(batch, list);
                }
                PointAtVertices(firstQuad * 4);
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, nullptr);
                if (flush) {
                    glFlush();
                    ++parts;
                }
            });
    parts_->mostParts = std::max(parts_->mostParts, parts);
    parts_->lastParts = parts;
}

RenderStats Renderer::Stats() const {
    size_t drawCalls = 0;
    InParts(parts_->batcher.Batches(), parts_->rasteriser,
            [&](const Batch&, size_t, size_t, bool, bool) { ++drawCalls; });
    return {drawCalls, parts_->batcher.Vertices().size() / 4, parts_->sprites.Bytes() + parts_->glyphs.Page().Bytes(),
            parts_->lastParts, parts_->walks};
}
