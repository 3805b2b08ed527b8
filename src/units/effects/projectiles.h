// Things that fly along an arc, nose first, and switch themselves off when they have arrived.
#pragma once

#include "platform/scene/scene_object.h"

class MissileMoveScript : public Component {
public:
    using Component::Component;

    // The flight lasts a tenth of a second per timeFactor.
    void SetTargetAndFire(float timeFactor, Vec2 missileTarget, float divisionFactorForBezier);

protected:
    virtual FrameRoutine MissileAway();
};

// Stays until the "Impact" of its look has played in place of its "Body".
class SpikeProjectile final : public MissileMoveScript {
public:
    using MissileMoveScript::MissileMoveScript;

private:
    FrameRoutine MissileAway() override;
};
