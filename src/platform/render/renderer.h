// Draws scenes with OpenGL ES 2, into whatever framebuffer is bound. It lives within one GL context.
#pragma once

#include <memory>

struct Content;
class DrawList;

struct RenderStats {
    size_t drawCalls = 0;  // of the frame last prepared
    size_t quads = 0;
    size_t textureBytes = 0;
};

class Renderer {
public:
    explicit Renderer(Content& content);
    ~Renderer();

    void Draw(DrawList& list) {
        Prepare(list);
        Submit(list);
    }

    // The two halves of Draw: sorting and batching, which loads what is first seen; then the GL's work.
    void Prepare(DrawList& list);
    void Submit(const DrawList& list);

    RenderStats Stats() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
