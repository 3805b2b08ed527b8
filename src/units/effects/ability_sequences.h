// The timed shows of the faction abilities. Each is given its data, then switched on; it calls back into the match at
// the right moment and switches itself off. Nothing waits for it.
#pragma once

#include "board/concern.h"
#include "platform/scene/scene_object.h"
#include "units/unit_type.h"

class AbilitySequence : public Component {
public:
    AbilitySequence(SceneObject& object, MapGenerator& generator) : Component(object), generator(generator) {}

protected:
    void Aim(int belongTo, HexPoint target);
    void Switch(std::string_view part, bool on) const;

    MapGenerator& generator;
    HexPoint thisTarget;
    int unit_belongTo = 0;
};

// Its look has the parts "Falling", "Impact" and "Landed".
class DropodScript final : public AbilitySequence {
public:
    using AbilitySequence::AbilitySequence;

    void SetUnitToCarry(int unitBelongTo, UnitId unit_id_toCarry, HexPoint newTarget);
    void OnEnable() override { object.StartRoutine(StartDescending()); }

private:
    FrameRoutine StartDescending();

    UnitId unit_id_toSpawn = UnitId::marine;
};

class HighExplosiveOrbitScript final : public AbilitySequence {
public:
    using AbilitySequence::AbilitySequence;

    void SetRoundInfo(int unitBelongTo, HexPoint newTarget) { Aim(unitBelongTo, newTarget); }
    void OnEnable() override { object.StartRoutine(StartDescending()); }

private:
    FrameRoutine StartDescending();
};

enum class Delivery { Swarm = 0, MultiPurposeSwarm = 1 };

// Its look has the parts "Transport", a tunneler's rig, and "Dirt".
class BugTransportAbilitiesScript final : public AbilitySequence {
public:
    using AbilitySequence::AbilitySequence;

    void SetInfo(HexPoint newPoint, PointList newListOfPoints, Delivery deliveryType, int belongTo);
    void OnEnable() override { object.StartRoutine(StartAscendingAndDescending()); }

private:
    FrameRoutine StartAscendingAndDescending();
    void Dig() const;
    void MoveTransport(std::string_view state, float alpha, float seconds) const;

    PointList listOfPoints;
    Delivery typeOfDelivery = Delivery::Swarm;
};

// Its look has a lifetime, which is what ends it.
class AcidEruptionScript final : public AbilitySequence {
public:
    using AbilitySequence::AbilitySequence;

    void SetInfo(int unitBelongTo, HexPoint newTarget) { Aim(unitBelongTo, newTarget); }
    void OnEnable() override { object.StartRoutine(AcidAttack()); }

private:
    FrameRoutine AcidAttack();
};
