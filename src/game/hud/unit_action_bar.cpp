/*
 * Builds all the buttons once and shows or hides them for the unit that Refresh is given. The bar
 * decides what is visible, and UnitActions decides what a press does, so a visible button can
 * still be refused. Presses with a UnitAction go through PressUnitAction; the carrier, fuel and
 * ammo buttons call methods of their own.
 */
#include "game/hud/unit_action_bar.h"

#include "board/map_generator.h"
#include "common/theme.h"
#include "game/game_manager.h"

// Members are initialised in the order the header declares them. Add uses actions_ and row_, so
// those two must stay declared before the buttons, and the order of the buttons there is the order
// in which they join the row.
UnitActionBar::UnitActionBar(GameManager& manager, ui::Element& parent, UnitActions& actions)
    : HudPart(manager),
      actions_(actions),
      row_(ui::Row(parent, {.gap = theme::kTight})),
      capture_(Add("UnitInfo_ButtonCapture", "icons/capture", SmallTip::capture, UnitAction::Capture)),
      plantMine_(Add("UnitInfo_ButtonPlantMine", "icons/mine", SmallTip::placeMine, UnitAction::Mine)),
      smokeScreen_(
          Add("UnitInfo_ButtonTankSmokeScreen", "icons/smoke", SmallTip::smokeScreenAbility, UnitAction::Smoke)),
      buildRoad_(Add("UnitInfo_ButtonBuildRoad", "icons/road", SmallTip::buildRoad, UnitAction::Road)),
      cruiseMissile_(Add("UnitInfo_ButtonCruiseMissile", "icons/missile", SmallTip::guidedMissileAbility,
                         UnitAction::GuidedMissile)),
      subterraneanMode_(
          Add("UnitInfo_ButtonEnterSubterreanMode", "icons/burrow", SmallTip::goUnderground, UnitAction::Underground)),
      jump_(Add("UnitInfo_ButtonJump", "icons/jump", SmallTip::bugJump, UnitAction::Jump)),
      superCarrier_(Add("UnitInfo_ButtonSuperCarrier", "icons/carrier", SmallTip::aircraftCarrierAbility,
                        [this] { actions_.PressAircraftCarrier(); })),
      refuel_(Add("ReloadFuel", "icons/fuel", SmallTip::buttonfuel, [this] { actions_.ReloadFuel(); })),
      rearm_(Add("ReloadAmmo", "icons/ammo", SmallTip::buttonammo, [this] { actions_.ReloadAmmo(); })) {
    capture_.button.icon.paint.color = theme::kAccent;
}

void UnitActionBar::Refresh(const UnitCharacter& unit) {
    const bool isOwn = unit.IsCurrentPlayers();
    // Capturing takes a ground unit on the surface, standing on a location that the player does
    // not hold yet.
    capture_.SetShown(!unit.IsAirUnit() && !unit.isUnderground &&
                      generator.locations.HasLocationButNotBelongToPlayer(unit.myPoint));
    // Mine, smoke, missile and burrowing are shown by the type of unit alone; road and jump also
    // need the unit to be the current player's.
    plantMine_.SetShown(unit.IsInfantryAT());
    smokeScreen_.SetShown(unit.IsTank());
    buildRoad_.SetShown(unit.IsInfantryGunner() && isOwn && generator.roads.PointCanBuildRoad(unit.myPoint));
    cruiseMissile_.SetShown(unit.IsCruiser());
    subterraneanMode_.SetShown(unit.IsSubAPC());
    // One button goes both ways, so its icon tells which way the next press leads.
    subterraneanMode_.button.icon.SetSprite(unit.isUnderground ? "icons/surface" : "icons/burrow");
    jump_.SetShown(unit.IsBugAntiInfantry() && isOwn);
    superCarrier_.SetShown(unit.IsSuperCarrier());
    // Refills are offered when the settings limit the supply and the unit uses it, however full it
    // is.
    refuel_.SetShown(!manager.settings.unlimitedFuel && !unit.IsInfantry());
    rearm_.SetShown(!manager.settings.unlimitedAmmunition && unit.maxAmmo > 0);
    // The unit has a single cooldown, which these four buttons share.
    for (ActionButton* action : {&plantMine_, &smokeScreen_, &cruiseMissile_, &jump_})
        action->SetCooldown(unit.abilityCooldown);
}

// Asks the ranges at each call, so the mark follows jump mode however it began or ended.
void UnitActionBar::Update() { jump_.button.SetSelected(generator.ranges.IsJumpingMode()); }

ActionButton UnitActionBar::Add(std::string name, std::string_view icon, SmallTip tip, std::function<void()> onPress) {
    ActionButton added(row_, std::move(name), icon, ActionButton::Face::Glyph, std::move(onPress));
    manager.tooltips.Explain(added.button, tip);
    return added;
}

ActionButton UnitActionBar::Add(std::string name, std::string_view icon, SmallTip tip, UnitAction action) {
    // The callback holds a pointer to this bar, so the bar must stay at its address for as long as
    // the button can be pressed.
    return Add(std::move(name), icon, tip, [this, action] { actions_.PressUnitAction(action); });
}
