/*
 * Simulates and draws the particles of one emitter. Each Update moves the living ones, drops the
 * expired, and then emits the burst and whatever the rate has accrued. Local particles are kept in
 * the object's space and transformed when drawn; the others are placed in the world when emitted,
 * and stay behind when the object moves on. Updating stops once emission is over and the last
 * particle is gone, until OnEnable or SetLooping wakes it.
 */
#include "platform/render/particles.h"

#include <limits>

#include "platform/platform.h"
#include "platform/render/draw_list.h"

void ParticleEmitter::SetLooping(bool loop) {
    loop_ = loop;
    SetUpdating(true);
}

void ParticleEmitter::OnEnable() {
    Drawable::OnEnable();
    particles_.clear();
    // Time runs up from below zero: a delay of 0.5 starts at -0.5, and nothing is emitted until it
    // reaches 0.
    time_ = -settings_.delay;
    owed_ = 0;
    hasBurst_ = false;
    SetUpdating(true);
}

void ParticleEmitter::Update(float dt) {
    for (Particle& particle : particles_) Move(particle, dt);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    time_ += dt;
    if (time_ < 0) return;
    const Vec2 origin = settings_.local ? Vec2{} : object.Position();
    if (!std::exchange(hasBurst_, true)) {
        // Without this, the first trail would stretch from wherever the object was when it last
        // ran.
        lastOrigin_ = origin;
        for (int i = 0; i < settings_.burst; ++i) Emit(origin);
    }
    if (loop_ || time_ <= settings_.duration) {
        owed_ += settings_.rate * dt;
        // Spread along the way the object came, so that a fast missile's trail has no gaps.
        for (const float count = std::floor(owed_); owed_ >= 1; owed_ -= 1) {
            // With 3.4 owed, count is 3 and the particles go 2/3, 1/3 and 0 of the way back to the
            // last origin; 0.4 stays owed.
            Emit(Lerp(origin, lastOrigin_, (std::floor(owed_) - 1) / count));
        }
    } else if (particles_.empty()) {
        SetUpdating(false);
    }
    lastOrigin_ = origin;
}

void ParticleEmitter::Emit(Vec2 origin) {
    if (settings_.sprites.empty()) return;
    Dice& dice = object.scene.platform.cosmeticDice;
    const auto draw = [&](ParticleSettings::Range range) { return dice.Range(range.min, range.max); };
    const auto toward = [](float degrees) { return Vec2{std::cos(Radians(degrees)), std::sin(Radians(degrees))}; };
    const Affine space = settings_.local ? Affine{} : object.World();

    // The root spreads particles evenly over the disc: a draw of 0.25 reaches half the radius,
    // which encloses a quarter of the area.
    const float reach = std::sqrt(draw({0, 1}));
    const Vec2 offset = toward(draw({0, 360})) * settings_.area * reach;
    const Vec2 heading = toward(draw(settings_.direction)) * Vec2{1, settings_.squash};
    // Life is kept above zero because Draw divides the age by it.
    particles_.push_back({
        .position = origin + space.Direction(offset),
        .velocity = space.Direction(heading) * draw(settings_.speed),
        .age = 0,
        .life = std::max(draw(settings_.life), 0.001f),
        .size = draw(settings_.size) * Length(space.yAxis),
        .rotation = draw(settings_.rotation),
        .spin = draw(settings_.spin),
        .floor = settings_.floor ? origin.y + draw(*settings_.floor) : std::numeric_limits<float>::lowest(),
        .sprite = dice.Range(0, static_cast<int>(settings_.sprites.size())),
    });
}

void ParticleEmitter::Move(Particle& particle, float dt) const {
    particle.age += dt;
    // A particle that has come down to its floor lies still, but goes on ageing.
    if (particle.position.y <= particle.floor && particle.velocity.y <= 0) return;
    // The clamp keeps strong drag from reversing the motion: a drag of 5 over 0.3 seconds would
    // give a factor of -0.5.
    particle.velocity = (particle.velocity + settings_.gravity * dt) * std::max(0.f, 1 - settings_.drag * dt);
    particle.position += particle.velocity * dt;
    particle.rotation += particle.spin * dt;
}

void ParticleEmitter::Draw(DrawList& list) {
    const Affine space = settings_.local ? object.World() : Affine{};
    const auto frames = static_cast<float>(settings_.sprites.size());
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        // Of 4 sprites, a flipbook at t = 0.6 shows index 2; the cap keeps the index from passing
        // 3.
        const float frame = settings_.flipbook ? std::min(t * frames, frames - 1) : static_cast<float>(particle.sprite);
        const Sprite* sprite = settings_.sprites[static_cast<size_t>(frame)];
        if (!sprite) continue;
        const float growth = settings_.sizeOverLife.empty() ? 1 : Interpolate(settings_.sizeOverLife, t);
        // Size is the width as drawn: 10 with a sprite 40 wide gives a scale of 0.25.
        const float scale = particle.size * growth / sprite->bounds.Size().x;
        const float angle = settings_.align ? AngleOf(particle.velocity) : particle.rotation;
        const Color color = settings_.colorOverLife.empty() ? kWhite : Interpolate(settings_.colorOverLife, t);
        list.AddSprite(sorting, *sprite, space * Affine::From(particle.position, angle, {scale, scale}),
                       {.color = color.Faded(object.WorldAlpha()), .additive = settings_.additive});
    }
}
