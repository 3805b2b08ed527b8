// Throws out short-lived sprites from its object. It starts when the object is switched on, and its particles vanish
// when that is switched off. docs/assets.md explains the settings.
#pragma once

#include <optional>

#include "platform/render/drawable.h"
#include "platform/render/keyframes.h"

struct Sprite;

struct ParticleSettings {
    struct Range {
        float min = 0;
        float max = 0;
    };

    std::vector<const Sprite*> sprites;
    Sorting sorting;
    bool flipbook = false, additive = false, loop = false, align = false, local = false;
    int burst = 0;
    float delay = 0, rate = 0, duration = 0, squash = 1, drag = 0;
    Range life{1, 1}, direction{0, 360}, speed, size{10, 10}, rotation, spin;
    std::optional<Range> floor;
    Vec2 area, gravity;
    Keyframes<float> sizeOverLife;
    Keyframes<Color> colorOverLife;
};

class ParticleEmitter final : public Drawable {
public:
    ParticleEmitter(SceneObject& object, const ParticleSettings& settings)
        : Drawable(object, settings.sorting), settings_(settings), loop_(settings.loop) {}

    // When it no longer loops, the last particles die out by themselves.
    void SetLooping(bool loop);
    size_t ParticleCount() const { return particles_.size(); }

    void OnEnable() override;
    void Update(float dt) override;
    void Draw(DrawList& list) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, size, rotation, spin, floor;
        int sprite;
    };

    void Emit(Vec2 origin);
    void Move(Particle& particle, float dt) const;

    const ParticleSettings& settings_;
    std::vector<Particle> particles_;
    Vec2 lastOrigin_;
    float time_ = 0;
    float owed_ = 0;  // the fraction of a particle left over from earlier frames
    bool loop_;
    bool hasBurst_ = false;
};
