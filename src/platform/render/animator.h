// Plays keyframed states on its object and on named objects under it (docs/assets.md).
#pragma once

#include <map>
#include <string>

#include "platform/render/keyframes.h"
#include "platform/scene/component.h"

struct Sprite;
class SpriteRenderer;

struct AnimationTrack {
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Alpha, Active, Sprite };

    std::string target;
    Property property;
    bool smooth = false;
    Keyframes<float> values;
    Keyframes<const Sprite*> sprites;
};

struct AnimationState {
    float length = 0;
    bool loop = false;
    std::string next;
    std::vector<AnimationTrack> tracks;
};

struct AnimationSet {
    std::string start;
    std::map<std::string, AnimationState, std::less<>> states;
};

class Animator final : public Component {
public:
    Animator(SceneObject& object, const AnimationSet& set) : Component(object), set_(set) {}

    // From its beginning, or from a share of its length. A state that the set lacks changes nothing.
    void Play(std::string_view stateName, float phase = 0);
    bool HasState(std::string_view stateName) const { return set_.states.contains(stateName); }
    std::string_view CurrentState() const { return stateName_; }

    // While it plays a loop and its object lies farther than `reach` outside the camera's view, it stands still and
    // costs nothing; once back within reach it catches up, as if it had played all along.
    void SleepOutOfView(float reach) { reach_ = reach; }
    bool IsAsleep() const { return sleepSlot_ >= 0; }

    ~Animator() override;
    void OnEnable() override { Play(set_.start); }
    void OnDisable() override { Wake(); }
    void Update(float dt) override;

private:
    friend class Scene;
    struct Binding {
        const AnimationTrack& track;
        SceneObject& target;
        SpriteRenderer* renderer;
    };

    void Pose() const;
    bool IsWithinReach(const Rect& view) const;
    void WakeIfWithinReach(const Rect& view, double now);  // by the scene, after each frame's LateUpdate
    void Wake();

    const AnimationSet& set_;
    const AnimationState* state_ = nullptr;
    std::string_view stateName_;
    std::vector<Binding> bindings_;
    float time_ = 0;
    float reach_ = -1;  // never sleeps
    double sleptAt_ = 0;
    std::int32_t sleepSlot_ = -1;
};
