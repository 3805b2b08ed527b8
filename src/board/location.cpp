/*
 * Gives a capturable place its pictures, its income and its owner's colours. The kind setters go
 * through Become, which switches kind, picture and income at once; a change of owner recolours the
 * place and, for an HQ or a deposit, swaps in the faction's version. Cities keep their kind, and a
 * Terran city alone shows damage, with lights that dim as it grows. The constructor leaves a place
 * neutral and without a picture, so a setter has to follow.
 */
#include "board/location.h"

#include "board/map_generator.h"
#include "board/record.h"
#include "common/layers.h"
#include "common/localization.h"
#include "common/player_colors.h"
#include "platform/render/sprite_renderer.h"

namespace {

constexpr int kHQIncome = 100, kCityIncome = 75, kDepositIncome = 150;
// One offset per Terran city variant, in the order of the light sprites.
constexpr Vec2 kCityLights[] = {{20, 15.5f}, {18.55f, -8.14f}, {10.62f, 5.59f}};

SpriteRenderer& AddPicture(SceneObject& parent, const char* name, Vec2 position, int order) {
    SceneObject& child = parent.AddChild(name);
    child.SetLocalPosition(position);
    return child.Add<SpriteRenderer>(nullptr, Sorting{kFeaturesLayer, order});
}

// Darkens a location while a unit stands on it: the two are often of one colour, and as rich in detail.
class Shade final : public Drawable {
public:
    Shade(SceneObject& object, const Location& location) : Drawable(object), location_(location) { SetUpdating(true); }

    // Fades over 0.3 seconds either way: a frame of 0.03 seconds moves depth_ by 0.1, and the
    // clamp stops it at 0 or 1.
    void Update(float dt) override {
        const bool occupied = location_.generator.units.ShowsSurfaceUnit(location_.myPoint);
        depth_ = std::clamp(depth_ + (occupied ? dt : -dt) / kSeconds, 0.f, 1.f);
    }

    // Draws the location's current sprite again in black, one order above the picture, so the
    // shade keeps its outline even after the sprite changes.
    void Draw(DrawList& list) override {
        const SpriteRenderer& picture = location_.tileObject;
        if (depth_ == 0 || !picture.sprite) return;
        list.AddSprite({kFeaturesLayer, location_.myLayerOrder + 6}, *picture.sprite, object.World(),
                       {kBlack.WithAlpha(kDarkest * depth_)});
    }

private:
    static constexpr float kSeconds = 0.3f, kDarkest = 0.45f;

    const Location& location_;
    float depth_ = 0;
};

}  // namespace

Location::Location(SceneObject& object, MapGenerator& generator, const WalkableCell& cell)
    : Component(object),
      generator(generator),
      myPoint(cell.myPoint),
      numberInGrid(cell.numberInGrid),
      myLayerOrder(cell.myLayerOrder),
      tileObject(AddPicture(object, "tileObject", kTopFace, myLayerOrder + 5)),
      belongEffect(AddPicture(object, "belongEffect", kTopFace, myLayerOrder + 4)),
      lights_(AddPicture(tileObject.object, "lights", {}, myLayerOrder + 6)) {
    object.SetPosition(cell.Position());
    lights_.paint.additive = true;
    tileObject.object.Add<Shade>(*this);
    ClearPlayerColor();
}

void Location::Become(LocationKind kind, const Sprite* sprite, int income) {
    locationType = kind;
    tileObject.sprite = sprite;
    creditsIncome = income;
}

void Location::SetTerranMilitaryBase() {
    Become(LocationKind::TerranBase, generator.sprites.terranMilitaryBase, kHQIncome);
}

void Location::SetBugMilitaryBase() { Become(LocationKind::BugBase, generator.sprites.bugMilitaryBase, kHQIncome); }

// The variant is rolled once and kept in usefullValue, which goes into the record, so a loaded
// city looks as it did.
void Location::SetTerranCity() {
    usefullValue = generator.cosmeticDice.Range(0, 3);
    SetTerranCityFromLoad();
}

void Location::SetTerranCityFromLoad() {
    // Bounds the table index whatever the record held: 7 gives variant 2.
    const int variant = std::clamp(usefullValue, 0, 2);
    Become(LocationKind::TerranCity, generator.sprites.terranCities[variant][0], kCityIncome);
    lights_.sprite = generator.sprites.terranCities_lights_sprites[variant];
    lights_.object.SetLocalPosition(kCityLights[variant]);
}

// The picture is drawn afresh on each call and not stored, so a reloaded bug city may look
// different.
void Location::SetBugCity() {
    Become(LocationKind::BugCity, generator.cosmeticDice.RandomItem(generator.sprites.bugCities_state1_sprites),
           kCityIncome);
}

void Location::SetMineralDeposit() {
    Become(LocationKind::MineralDeposit, generator.sprites.mineralDeposit, kDepositIncome);
}

void Location::SetTerranMineralDeposit() {
    Become(LocationKind::MineralDeposit, generator.sprites.terranMineralDeposit, kDepositIncome);
}

void Location::SetBugMineralDeposit() {
    Become(LocationKind::MineralDeposit, generator.sprites.bugMineralDeposit, kDepositIncome);
}

// Restores picture and income after a load, as the record holds only the kind. A deposit gets its
// neutral picture here; its owner's comes from SetBaseAccordingToFaction.
void Location::SetLocationAccordingToType() {
    switch (locationType) {
        case LocationKind::TerranBase: return SetTerranMilitaryBase();
        case LocationKind::BugBase: return SetBugMilitaryBase();
        case LocationKind::TerranCity: return SetTerranCityFromLoad();
        case LocationKind::BugCity: return SetBugCity();
        case LocationKind::MineralDeposit: return SetMineralDeposit();
    }
}

// At most one of the two branches applies, since an HQ never turns into a deposit. Cities pass
// through unchanged.
void Location::SetBaseAccordingToFaction(Faction factionBelongTo) {
    if (factionBelongTo == Faction::None) return;
    const bool terran = factionBelongTo == Faction::Terran;
    if (IsHQ()) terran ? SetTerranMilitaryBase() : SetBugMilitaryBase();
    if (isMineralDeposits()) terran ? SetTerranMineralDeposit() : SetBugMineralDeposit();
}

void Location::SetPlayerColor(Color colorToSet) {
    tileObject.paint.team = colorToSet;
    belongEffect.sprite = generator.sprites.ownerUnderlay;
    belongEffect.paint.color = colorToSet.WithAlpha(0.37f);
}

void Location::ClearPlayerColor() {
    tileObject.paint.team = kNeutralColor;
    belongEffect.sprite = nullptr;
}

// Damage picks the column of the variant's row: at damage 1 the lights keep two thirds of their
// alpha, at 3 none.
void Location::UpdateLocationAccording() {
    if (!isTerranCity()) return;
    const int damage = std::clamp(locationState, 0, 3);
    tileObject.sprite = generator.sprites.terranCities[std::clamp(usefullValue, 0, 2)][damage];
    lights_.object.SetAlpha(1 - static_cast<float>(damage) / 3);  // no windows glow over a ruin
}

// Capping before adding keeps the state within 3: 0 becomes 1, and 3 is cut to 2 and becomes 3
// again.
void Location::IncreaseDestruction() {
    locationState = std::min(locationState, 2) + 1;
    UpdateLocationAccording();
}

void Location::NotSeen(Color outSightColor) { tileObject.paint.color = lights_.paint.color = outSightColor; }

// The owner is written first, because the colour and the faction are looked up from it. The search
// for an end of the game comes last, when an HQ already counts for its new owner.
void Location::GetCaptured(UnitCharacter& thisInfantryUnit) {
    thisInfantryUnit.AbandonCapture();
    belongToPlayer = thisInfantryUnit.belongToPlayer;
    SetPlayerColor(generator.players.ColorOf(belongToPlayer));
    if (generator.settings.hasFogOfwar) generator.sight.SetLineOfSightForThisLocation(*this);
    SetBaseAccordingToFaction(generator.players.FactionOf(belongToPlayer));
    generator.turns.SearchForEndGame();
}

std::string Location::GetName() const {
    static constexpr const char* kKeys[] = {"terranHQ", "bugHQ", "terranCity", "bugCity", "mineralDeposit"};
    const auto kind = static_cast<size_t>(locationType);
    // A kind outside the table, as a record might hold, gives an empty name instead of a read past
    // its end.
    return kind < std::size(kKeys) ? Localized(kKeys[kind]) : "";
}

const Sprite* Location::GetImageOfLocation() const { return tileObject.sprite; }

// SetLocationObjectsFromTheString in MapFile reads these fields by position, so the two must
// change together.
std::string Location::GetObjectInSaveFormat() const {
    return JoinRecord(numberInGrid, locationType, belongToPlayer, usefullValue, locationState);
}
