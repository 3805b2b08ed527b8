// Draws scenes with OpenGL ES 2, into whatever framebuffer is bound. It lives within one GL context.
#pragma once

#include <memory>
#include <string>

struct Content;
class DrawList;

struct RenderStats {
    size_t drawCalls = 0;  // of the frame last prepared
    size_t quads = 0;
    size_t textureBytes = 0;
    int parts = 0;  // that the frame last drawn was handed to the GL in, with a flush after each but the last
    int walks = 0;  // through the software rasteriser's places, since the start, so that it gave back what was let go
};

class Renderer {
public:
    // Frames go as suits the current GL's renderer, or the one named here in its place.
    explicit Renderer(Content& content, const std::string& rendererName = "");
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
