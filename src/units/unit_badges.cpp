/*
 * Draws a unit's counters and signs around its position, from public fields that others set. Draw
 * picks a set of offsets by whether the unit flies, is burrowed or stands on the ground, shifts
 * them by climb and hands them to DrawCounter and DrawSign. A counter keeps its laid-out text
 * between frames and drops it when SetNumber brings another value.
 */
#include "units/unit_badges.h"

#include <algorithm>

#include "common/layers.h"
#include "common/player_colors.h"
#include "platform/platform.h"
#include "platform/render/draw_list.h"

namespace {

struct Places {
    Vec2 health, passengers, rank;
};

constexpr Places kOnTheGround{{32.5f, 8.6f}, {-35.4f, 8.6f}, {-34.9f, 43.9f}};
constexpr Places kInTheAir{{32.5f, 29}, {-35.4f, 29}, {-35.4f, 64.3f}};
constexpr Places kUnderground{{32.5f, -19}, {-35.4f, -19}, {-60, 0}};  // clear of a unit that stands above
// Must enclose the badges wherever climb may put them, or Draw would skip signs that are still in
// view.
constexpr Rect kReach{{-80, -50}, {80, 150}};

}  // namespace

void UnitBadges::Counter::SetNumber(int number) {
    // The exchange stores and compares in one step: 7 after 7 keeps the layout, 8 after 7 drops
    // it.
    if (std::exchange(number_, number) != number) layout_.reset();
}

UnitBadges::UnitBadges(SceneObject& object) : Drawable(object), teamColor(kNeutralColor) {
    SpriteLibrary& sprites = object.scene.platform.content.sprites;
    readyPlate_ = sprites.Get("badges/health_ready");
    spentPlate_ = sprites.Get("badges/health_spent");
    movesPlate_ = sprites.Get("badges/moves");
    transportPlate_ = sprites.Get("badges/transport");
    CommanderDisplay.sprite = sprites.Get("badges/commander");
    lackOfFuelDisplay.sprite = sprites.Get("badges/low_fuel");
    lackOfAmmoDisplay.sprite = sprites.Get("badges/low_ammo");
}

void UnitBadges::SetRank(int level, bool isBug) {
    VeterancyDisplay.shown = level > 0;
    if (level <= 0) return;
    // Levels above 5 share the badge of 5, and 0 or less does not get this far.
    const std::string name = (isBug ? "badges/rank_bug_" : "badges/rank_terran_") + std::to_string(std::min(level, 5));
    VeterancyDisplay.sprite = object.scene.platform.content.sprites.Get(name);
    VeterancyDisplay.color = isBug ? kBugRankColor : kTerranRankColor;
}

void UnitBadges::Draw(DrawList& list) {
    if (!list.View().Overlaps(object.World().Bounds(kReach))) return;
    Places at = isAirborne ? kInTheAir : isBurrowed ? kUnderground : kOnTheGround;
    // A climb of 10 moves the health 4 right and 10 up. The moves counter follows, being placed
    // from it.
    at.health += Vec2{0.4f, 1} * climb;  // outward too, or the moves would cover the face of the unit below
    at.passengers.y += climb;
    at.rank.y += climb;
    DrawCounter(list, HealthDisplay, isSpent ? spentPlate_ : readyPlate_, at.health, 17);
    DrawCounter(list, MovesDisplay, movesPlate_, at.health + Vec2{-25, -14}, 14);
    DrawCounter(list, TransportDisplay, transportPlate_, at.passengers, 14);
    DrawSign(list, VeterancyDisplay, at.rank);
    DrawSign(list, CommanderDisplay, at.rank);
    DrawSign(list, lackOfAmmoDisplay, at.health + Vec2{8, 26});
    // It sits 22 above the ammo sign, so both can show at once.
    DrawSign(list, lackOfFuelDisplay, at.health + Vec2{8, 48});
}

void UnitBadges::DrawSign(DrawList& list, const Sign& sign, Vec2 position) const {
    if (!sign.shown || !sign.sprite) return;
    list.AddSprite({kBadgesLayer, 0}, *sign.sprite, {.origin = object.Position() + position}, {sign.color});
}

void UnitBadges::DrawCounter(DrawList& list, Counter& counter, const Sprite* plate, Vec2 position,
                             float textSize) const {
    if (!counter.shown) return;
    DrawSign(list, {true, plate, teamColor}, position);
    // The size counts only when the layout is made, so a counter must keep to one size.
    if (!counter.layout_) {
        counter.layout_ = object.scene.platform.content.fonts.Layout(std::to_string(counter.number_),
                                                                     {.size = textSize, .bold = true});
    }
    // Text of 20 by 10 starts 10 left of the position and 5 above it, which centres it.
    const Vec2 corner = object.Position() + position + counter.layout_->size * Vec2{-0.5f, 0.5f};
    // Pure red, blue or purple would not read on the plate's dark centre.
    const Color ink = Lerp(teamColor, kWhite, 0.7f).WithAlpha(isSpent ? 0.65f : 1);
    list.AddText({kBadgesLayer, 1}, *counter.layout_, {.origin = corner}, ink);
}
