// What an attack looks and sounds like: a list of cues per type. Craters are cues too, so an unseen attack leaves none.
#include "board/map_generator.h"
#include "units/effects/projectiles.h"

namespace {

// A spike over 3 cells gets (3 + 1) * 1/3, a time factor of about 1.33 and so a flight of 0.13 s.
struct Flight {
    float lift;                   // above the effect's usual height
    float extraCells, timeScale;  // the time factor is (distance + extraCells) * timeScale
    float surfaceAim, airAim;     // above the target's position
    float divisionFactorForBezier;
};

// One step of a show. The kind decides which of the other fields count; the helpers below fill in
// just those.
struct Cue {
    // kEnd comes first and is the default, so the unused slots of a Cues array hold it.
    enum Kind { kEnd, kPause, kAnimate, kFlash, kSound, kHit, kExplode, kCrater, kFire, kAwaitFirstShot, kShakeAim };

    Kind kind = kEnd;
    float amount = 0;  // seconds, or how much higher a hit on an aircraft is
    std::string_view name{}, alternative{};
    Sound sound{};
    Effect effect{};
    Flight flight{};
};

constexpr Cue Pause(float seconds) { return {Cue::kPause, seconds}; }
// With orElse left empty, Perform plays the one state and rolls no dice.
constexpr Cue Animate(std::string_view state, std::string_view orElse = {}) {
    return {Cue::kAnimate, 0, state, orElse};
}
constexpr Cue Flash(std::string_view part = "Muzzle") { return {Cue::kFlash, 0, part}; }
constexpr Cue Play(Sound sound) { return {.kind = Cue::kSound, .sound = sound}; }
// airLift counts for aircraft alone; left at 0, the hit still goes up by the target's climb.
constexpr Cue Hit(Effect effect, float airLift = 0) { return {.kind = Cue::kHit, .amount = airLift, .effect = effect}; }
constexpr Cue Fire(Effect effect, Flight flight) { return {.kind = Cue::kFire, .effect = effect, .flight = flight}; }
constexpr Cue kExplosion{Cue::kExplode}, kCrater{Cue::kCrater}, kAwaitShot{Cue::kAwaitFirstShot},
    kShake{Cue::kShakeAim};
constexpr Cue kSpike = Fire(Effect::SpikeProjectile, {0, 1, 1.f / 3, 30, 60, 8});

// kAny is for rows; a target is looked up as kSurface or kAircraft.
enum Against { kAny, kSurface, kAircraft };
using Cues = std::array<Cue, 16>;

// The first row that fits attacker and target is used, so a kAny row placed before a special one
// would hide it. A row holds at most 16 cues; more will not compile.
struct Choreography {
    UnitId attacker;
    Against against;
    Cues cues;
};

using enum UnitId;
using enum Sound;

// clang-format off
constexpr Choreography kChoreographies[] = {
    {marine, kAny, {Animate("marine_attack1", "marine_attack2"), Pause(0.1f), Flash(), Pause(0.1f),
                    Play(SmallArmsFireSound1), Hit(Effect::MachineGun)}},
    {marineAT, kAny, {Animate("marineAT_attack1"), Pause(0.15f), Flash(), Play(BazookaFireSound), Pause(0.25f),
                      kExplosion}},
    {terranAPC, kAny, {Animate("terranAPC_attack"), Flash(), Hit(Effect::MachineGun), Play(APC_FiringSound)}},
    {mechWalker, kAny, {Animate("mechWalker_attack"), Flash(), Hit(Effect::MachineGun), Play(Mech_FiringSound)}},
    {mechArtillery, kAny, {Animate("mechArtillery_attack"), Flash(), Play(MLRS_FiringSound), Pause(0.8f),
                           Hit(Effect::TerranArtilleryExplosion), Play(MLRS_ExplosionsSound), kCrater}},
    {mechSAM, kAny, {Animate("mechSAM_attack"), Flash(), Fire(Effect::Missile_AA, {5, 1.3f, 1, 35, 70, 20}),
                     Fire(Effect::Missile_AA, {10, 1.3f, 1, 55, 90, 20}), Play(AAV_FiringSound), kAwaitShot,
                     kExplosion}},
    {tank, kAny, {Animate("tank_attack"), Flash(), Play(Tank_FiringSound), Pause(0.15f), Hit(Effect::AT_Explosion, 30),
                  Play(Tank_ExplosionSounds)}},
    {chopper, kAny, {Animate("chopper_attack"), Flash(), Play(Chopper_FiringSound), Pause(0.3f),
                     Hit(Effect::ChopperExplosions, 30), Play(Chopper_ExplosionsSound)}},
    {bomber, kAny, {Animate("bomber_attack"), Pause(0.25f), Hit(Effect::BomberExplosions),
                    Play(Bomber_ExplosionsSound), kCrater}},
    {cruiser, kAircraft, {Fire(Effect::Missile_Fighter, {0, 1, 1, 60, 60, 80}), Play(AAV_FiringSound), kAwaitShot,
                          kExplosion}},
    {cruiser, kSurface, {Animate("cruiser_attack"), Play(CruiseGunsSound), Flash(), Pause(0.5f), Flash("Muzzle2"),
                         Pause(0.4f), Hit(Effect::TerranArtilleryExplosion), Play(MLRS_ExplosionsSound), kCrater}},
    {guidedMissile, kAny, {Animate("guidedMissile_attack"), Hit(Effect::AT_Explosion), Play(ExplosionsGenericSounds)}},
    {bugInfantry, kAny, {Animate("bugInfantry_attack"), Pause(0.2f), Play(bug_attack_infantrySounds),
                         Hit(Effect::BugMelee)}},
    {bugSubAPC, kAny, {Animate("bugSubAPC_attack"), Pause(0.2f), Play(bug_subAPC_tunnel_sound), Hit(Effect::BugMelee)}},
    {bugAntiInfantry, kAny, {Animate("bugAntiInfantry_attack"), Pause(0.2f), Play(bug_attack_AntiInfantrySounds),
                             Hit(Effect::BugMelee)}},
    {bugArtillery, kSurface, {Animate("bugArtillery_attack"), Flash(), Play(bug_artilleryFiring_sound), Pause(0.8f),
                              Hit(Effect::BugArtilleryExplosions), Play(bug_artilleryExplosion_sound), kCrater}},
    {bugArtillery, kAircraft, {Animate("bugArtillery_attack"), Flash(), Play(bug_artilleryFiring_sound), Pause(0.8f),
                               Hit(Effect::BugArtilleryExplosions, 30), Play(bug_artilleryAirExplosion_sound)}},
    {bugBigTank, kAny, {Animate("bugBigTank_attack"), Pause(0.2f), Play(bug_attack_BigTankSounds),
                        Hit(Effect::BugMelee)}},
    {bugFlyier, kAny, {Animate("bugFlyier_attack"), Flash(), Play(bug_fly_attack_sound), Pause(0.2f),
                       Hit(Effect::BugFlyExplosions, 30), Pause(0.6f)}},
    {bugBoat, kAny, {Animate("bugBoat_attack"), Play(bug_boat_prepare_sound), Flash(), Pause(1.2f),
                     Play(bug_boat_attack_sound), Fire(Effect::BugBoatWeapon, {0, 1, 1.5f, 25, 70, 40}), kAwaitShot,
                     Hit(Effect::BugBoatWeaponExplosion, 45), Play(Tank_ExplosionSounds)}},
    {bugSpiker, kAny, {Animate("bugSpiker_attack"), kShake, kShake, kSpike, Play(bug_spiker_attack), Pause(0.15f),
                       kShake, kSpike, Pause(0.15f), kShake, kSpike, Pause(0.15f), kShake, kSpike}},
    {bugInfector, kAny, {Animate("bugInfector_attack"), Play(bug_infector_attackSounds), Flash(), Pause(0.65f),
                         Hit(Effect::InfectorHit)}},
};

// kAwaitShot holds back the explosion until the missile has switched itself off.
constexpr Cues kCruiseMissile{Flash("Launch"), Fire(Effect::CruiseMissile, {0, 1, 1, 30, 60, 2}),
                              Play(CruiseMissileLaunchSound), kAwaitShot, kExplosion};
// clang-format on

// The target as it was when the attack began: another blow may kill it, and its object become a unit elsewhere.
struct Mark {
    // Effects on the cell go by point, while shots aim at position, which is the figure's and not
    // the cell's.
    HexPoint point;
    Vec2 position;
    bool inTheAir;
    // Added to the height of effects on an aircraft, so that they burst where the figure is.
    float climb;
};

Mark MarkOf(const UnitCharacter& target) {
    return {target.myPoint, target.altitude.object.Position(), target.IsAirUnit(), target.altitude.Climb()};
}

// The effect of a kFire cue must carry a MissileMoveScript, since the flight is handed to that
// component. Missile_AA over 3 cells gets (3 + 1.3) * 1 = 4.3, a flight of 0.43 s.
SceneObject& Launch(const Cue& cue, const UnitCharacter& attacker, const Mark& target, Vec2 shake) {
    const Flight& flight = cue.flight;
    SceneObject& shot = attacker.generator.effects.PlayEffect(attacker.myPoint, cue.effect, flight.lift);
    const auto distance = static_cast<float>(HexDistance(attacker.myPoint, target.point));
    const Vec2 aim = target.position + shake + Vec2{0, target.inTheAir ? flight.airAim : flight.surfaceAim};
    shot.Get<MissileMoveScript>()->SetTargetAndFire((distance + flight.extraCells) * flight.timeScale, aim,
                                                    flight.divisionFactorForBezier);
    return shot;
}

// Plays the cues in order, waiting where they tell it to. The list is held by reference across
// those waits, so it must outlive the routine, as the constants here do; the mark is copied.
FrameRoutine Perform(const Cues& cues, UnitCharacter& attacker, Mark target) {
    MapGenerator& generator = attacker.generator;
    // Looks draw on dice of their own and so do not shift the rolls of generator.dice, which the
    // plague uses.
    Dice& dice = generator.cosmeticDice;
    const bool inTheAir = target.inTheAir;
    // Null until a kFire cue has run, so kAwaitFirstShot must come after one. mechSAM sends two
    // missiles with equal flight times and waits for the first.
    const SceneObject* firstShot = nullptr;
    Vec2 shake;
    for (const Cue& cue : cues) {
        switch (cue.kind) {
            // Leaves the switch, not the loop; the slots that remain are kEnd too and pass without
            // a wait.
            case Cue::kEnd: break;
            case Cue::kPause: co_await Seconds(cue.amount); break;
            case Cue::kAnimate:
                attacker.rig.Play(cue.alternative.empty() || dice.Range(0, 2) == 0 ? cue.name : cue.alternative);
                break;
            case Cue::kFlash: attacker.rig.Trigger(cue.name); break;
            case Cue::kSound: generator.sounds.Play(cue.sound); break;
            case Cue::kHit:
                // A tank's hit on an aircraft with a climb of 10 appears 40 up; on a surface
                // target it gets no lift.
                generator.effects.PlayEffect(target.point, cue.effect, inTheAir ? cue.amount + target.climb : 0);
                break;
            case Cue::kExplode:
                generator.effects.PlayEffect(target.point, Effect::AT_Explosion, inTheAir ? 30 + target.climb : 0);
                generator.sounds.Play(inTheAir ? AircraftExplosionSound : ExplosionsGenericSounds);
                break;
            case Cue::kCrater:
                // Goes by the mark, so the crater lands on the cell that was aimed at even if the
                // target has gone.
                generator.Cell(target.point).SetExplosionCrater();
                generator.locations.IncreaseDestructionHere(target.point);
                break;
            case Cue::kFire: {
                const SceneObject& shot = Launch(cue, attacker, target, shake);
                if (!firstShot) firstShot = &shot;
                break;
            }
            // A shot switches itself off on arrival, which is what ends this wait.
            case Cue::kAwaitFirstShot: co_await Until([&] { return !firstShot->IsActiveSelf(); }); break;
            case Cue::kShakeAim:
                // Shakes add up over a burst. The spiker's first spike follows two of them and
                // strays at most 14 sideways and 8 up or down; the second follows three, for at
                // most 21 and 12.
                shake += {static_cast<float>(dice.Range(-7, 7)), static_cast<float>(dice.Range(-4, 4))};
                break;
        }
    }
}

}  // namespace

FrameRoutine UnitCharacter::AttackAnimations(UnitCharacter& engagedUnit) {
    // Taken before the wait, so the show still has its place if the target dies in the frame
    // between.
    const Mark target = MarkOf(engagedUnit);
    co_await NextFrame();
    TurnFigureTo(target.point);  // ships and those who strike back would else fire past their target
    const Against against = target.inTheAir ? kAircraft : kSurface;
    // A bugArtillery that attacks an aircraft passes over its kSurface row and takes the next.
    const auto row = std::ranges::find_if(kChoreographies, [&](const Choreography& candidate) {
        return candidate.attacker == UNIT_ID && (candidate.against == kAny || candidate.against == against);
    });
    // A type without a row shows nothing, yet the flag below is still set.
    if (row != std::end(kChoreographies)) co_await Perform(row->cues, *this, target);
    hasFinishedAttackAnimations = true;
}

// Uses the same cues whatever the attacker's type, and does not turn the figure to the target.
FrameRoutine UnitCharacter::CruiseMissileAttackAnimations(UnitCharacter& engagedUnit) {
    co_await Perform(kCruiseMissile, *this, MarkOf(engagedUnit));
    hasFinishedAttackAnimations = true;
}
