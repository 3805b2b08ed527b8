// The real renderer without a display, for screenshots, tests and benchmarks:
//
//     Offscreen screen(content);
//     screen.Draw(scene);  // at the size of the scene's display
//     screen.Read().SavePng("shot.png");
#pragma once

#include <memory>
#include <string>

#include "platform/render/bitmap.h"
#include "platform/render/renderer.h"

class Scene;

class Offscreen {
public:
    // Throws std::runtime_error when the machine has no GL at all. A renderer name given stands in for the GL's own, to
    // hand it frames as that one would be handed them.
    explicit Offscreen(Content& content, const std::string& rendererName = "");
    ~Offscreen();

    // These return once the picture is complete.
    void Draw(const Scene& scene);
    void Draw(DrawList& list);

    void Prepare(DrawList& list);  // sorts and batches without drawing

    Bitmap Read() const;  // what was last drawn
    RenderStats Stats() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// For a single picture; for many, one Offscreen spares packing the atlases each time.
bool SaveScreenshot(const Scene& scene, const std::string& path);
