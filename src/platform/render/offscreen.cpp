#include "platform/render/offscreen.h"

#include <algorithm>
#include <stdexcept>

#include "platform/platform.h"
#include "platform/render/draw_list.h"
#include "platform/render/gl/texture.h"
#include "platform/scene/scene.h"
#include "platform/window/gl_window.h"

struct Offscreen::Parts {
    GlWindow window{"", {16, 16}, SDL_WINDOW_HIDDEN};
    std::optional<Renderer> renderer;
    std::optional<Texture> target;
    GLuint framebuffer = 0;  // goes with the context
    DrawList list;
};

Offscreen::Offscreen(Content& content, const std::string& rendererName) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody here would see the quit event that Ctrl+C becomes
    parts_ = std::make_unique<Parts>();
    if (!parts_->window.Failure().empty()) throw std::runtime_error(parts_->window.Failure());
    parts_->renderer.emplace(content, rendererName);
    glGenFramebuffers(1, &parts_->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, parts_->framebuffer);
}

Offscreen::~Offscreen() { parts_->window.MakeCurrent(); }

void Offscreen::Draw(const Scene& scene) {
    scene.Draw(parts_->list);
    Draw(parts_->list);
}

void Offscreen::Draw(DrawList& list) {
    Prepare(list);
    const PixelSize size{static_cast<int>(list.ScreenSize().x), static_cast<int>(list.ScreenSize().y)};
    if (!parts_->target || parts_->target->Size() != size) {
        parts_->target.emplace(size, 4);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, parts_->target->Id(), 0);
    }
    parts_->renderer->Submit(list);
    // Reading the pixels back would wait by itself. This wait is for those who time a frame, that it be all of its
    // work; no window's frame comes this way.
    glFinish();
}

void Offscreen::Prepare(DrawList& list) {
    parts_->window.MakeCurrent();
    parts_->renderer->Prepare(list);
}

Bitmap Offscreen::Read() const {
    if (!parts_->target) return {};
    parts_->window.MakeCurrent();
    Bitmap picture{parts_->target->Size()};
    const auto [width, height] = picture.size;
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    for (int y = 0; y < height / 2; ++y) {  // the GL's rows run upward
        std::swap_ranges(picture.At(0, y), picture.At(0, y + 1), picture.At(0, height - 1 - y));
    }
    return picture;
}

RenderStats Offscreen::Stats() const { return parts_->renderer->Stats(); }

bool SaveScreenshot(const Scene& scene, const std::string& path) {
    Offscreen screen(scene.platform.content);
    screen.Draw(scene);
    return screen.Read().SavePng(path);
}
