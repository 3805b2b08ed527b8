#include "platform/render/renderer.h"

#include <cstddef>

#include "platform/content.h"
#include "platform/render/gl/batcher.h"
#include "platform/render/gl/sprite_shader.h"

namespace {

std::vector<GLushort> QuadIndices() {
    std::vector<GLushort> indices;
    for (size_t quad = 0; quad < Batch::kMostQuads; ++quad) {
        for (const size_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    return indices;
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

}  // namespace

struct Renderer::Parts {
    explicit Parts(Content& content) : sprites(content.assets, content.sprites), glyphs(content.fonts) {}

    const SpriteShader& Shader(bool masked, bool grey) {
        if (!shaders[masked][grey]) shaders[masked][grey].emplace(masked, grey);
        return *shaders[masked][grey];
    }

    SpriteTextures sprites;
    GlyphCache glyphs;
    Batcher batcher{sprites, glyphs};
    std::optional<SpriteShader> shaders[2][2];
    GLuint vertexBuffer = 0, indexBuffer = 0;
};

Renderer::Renderer(Content& content) : parts_(std::make_unique<Parts>(content)) {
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

void Renderer::Submit(const DrawList& list) {
    Clear(list);
    const std::vector<Vertex>& vertices = parts_->batcher.Vertices();
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    // All in one go: a software rasteriser keeps what a part handed to it on its own used until it reuses that part's
    // place, so a frame handed over in parts would keep the textures of a scene long gone.
    for (const Batch& batch : parts_->batcher.Batches()) {
        parts_->Shader(batch.masked, batch.inWorld && list.GrayScale() > 0)
            .Use(list.ScreenSize(), list.GrayScale(), MaskStretch(*batch.page));
        BindTextures(batch);
        Clip(batch, list);
        PointAtVertices(batch.firstQuad * 4);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads * 6), GL_UNSIGNED_SHORT, nullptr);
    }
}

RenderStats Renderer::Stats() const {
    return {parts_->batcher.Batches().size(), parts_->batcher.Vertices().size() / 4,
            parts_->sprites.Bytes() + parts_->glyphs.Page().Bytes()};
}
