// An aircraft climbs while it shares its cell with a unit that can be seen, so that neither hides the other's figure or
// badges. This moves the object that carries the figure and its smoke; the rules know nothing of it.
#pragma once

#include "platform/scene/scene_object.h"

class UnitCharacter;

class Altitude final : public Component {
public:
    Altitude(SceneObject& object, UnitCharacter& unit) : Component(object), unit_(unit) {}

    void Reset();                                             // for a unit that has just been given its type
    float Climb() const { return object.LocalPosition().y; }  // above the usual height

    void Update(float dt) override;

private:
    void SetClimb(float climb);

    UnitCharacter& unit_;
    float speed_ = 0;
};
