// One object of a look, as read from its file.
#pragma once

#include "platform/render/animator.h"
#include "platform/render/draw_list.h"
#include "platform/render/particles.h"

struct LookNode {
    struct Picture {
        const Sprite* sprite;
        Sorting sorting;
        Paint paint;
    };

    std::string name;
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    bool active = true;
    // Each optional left empty adds no component. A lifetime of 0 is not empty: it still adds one,
    // which switches the object off.
    std::optional<float> lifetime;
    std::optional<Picture> picture;
    std::optional<ParticleSettings> particles;
    std::optional<AnimationSet> animations;
    std::vector<LookNode> children;
};
