#include "units/altitude.h"

#include "board/map_generator.h"

namespace {
constexpr float kClearance = 46;
constexpr float kRiseTime = 0.12f, kSinkTime = 0.6f;  // slowly down, or a bomber drops into its own blast
}  // namespace

void Altitude::Reset() {
    speed_ = 0;
    SetClimb(0);
    SetUpdating(unit_.IsAirUnit());
}

void Altitude::Update(float dt) {
    const float goal = unit_.generator.units.ShowsSurfaceUnit(unit_.myPoint) ? kClearance : 0;
    if (Climb() == goal) return;
    const float climb = SmoothDamp(Climb(), goal, speed_, goal > 0 ? kRiseTime : kSinkTime, dt);
    SetClimb(std::abs(climb - goal) < 0.1f ? goal : climb);
}

void Altitude::SetClimb(float climb) {
    object.SetLocalPosition({0, climb});
    unit_.badges.climb = climb;
    unit_.rig.SetShadowStrength(1 - climb / kClearance);  // it would rise too, and lie on the unit below
}
