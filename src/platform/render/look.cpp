/*
 * Turns look templates into scene objects. Instantiate adds a child that is switched off, and
 * Build copies the node's transform and components onto it, then does the same for each child
 * node. Lifetime switches an object off when its time is up; Rewind, which sits on the parent,
 * switches such a part on again whenever the parent comes on.
 */
#include "platform/render/look.h"

#include "platform/log.h"
#include "platform/render/look_node.h"
#include "platform/render/sprite_renderer.h"

namespace {

class Lifetime final : public Component {
public:
    Lifetime(SceneObject& object, float seconds) : Component(object), seconds_(seconds) {}

    void OnEnable() override { object.StartRoutine(Expire()); }

    // What a parent cuts short must not play again just because the parent comes back.
    void OnDisable() override { object.SetActive(false); }

private:
    FrameRoutine Expire() {
        co_await Seconds(seconds_);
        object.SetActive(false);
    }

    float seconds_;
};

// Brings back the parts of a show that have run out, so that a pooled object plays whole every time.
class Rewind final : public Component {
public:
    Rewind(SceneObject& object, SceneObject& part) : Component(object), part_(part) {}

    void OnEnable() override { part_.SetActive(true); }

private:
    SceneObject& part_;
};

void Build(const LookNode& node, SceneObject& object) {
    object.SetLocalPosition(node.position);
    object.SetScale(node.scale);
    object.SetRotation(node.rotation);
    if (node.picture)
        object.Add<SpriteRenderer>(node.picture->sprite, node.picture->sorting).paint = node.picture->paint;
    // The emitter holds a reference to these settings, so the node must outlive the object.
    if (node.particles) object.Add<ParticleEmitter>(*node.particles);
    for (const LookNode& child : node.children) {
        SceneObject& part = object.AddChild(child.name, child.active);
        Build(child, part);
        // A child that starts switched off gets none, since a Rewind would switch it on along with
        // its parent.
        if (child.active && child.lifetime) object.Add<Rewind>(part);
    }
    if (node.animations) object.Add<Animator>(*node.animations);
    if (node.lifetime) object.Add<Lifetime>(*node.lifetime);
}

}  // namespace

// Defined here because destroying the map needs LookNode complete, and the header only declares
// it.
LookLibrary::~LookLibrary() = default;

SceneObject& LookLibrary::Instantiate(std::string_view name, SceneObject& parent) {
    SceneObject& object = parent.AddChild(std::string(name), false);
    if (const auto found = looks_.find(name); found != looks_.end()) {
        Build(*found->second, object);
    } else {
        NoteMissing(name);
        object.Add<Lifetime>(0.f);
    }
    return object;
}

void LookLibrary::NoteMissing(std::string_view name) {
    if (missing_.emplace(name).second) LogError("There is no look named " + std::string(name));
}
