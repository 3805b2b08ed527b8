// The choices that a click opens when it could mean several things. This is the menu's state and what its entries do;
// the board scene draws it.
#pragma once

#include <bitset>

#include "board/concern.h"
#include "platform/scene/frame_routine.h"
#include "units/unit_type.h"

// In the order in which they are laid out.
enum class MenuEntry {
    AttackGroundUnit,
    AttackAirUnit,
    RepairUnit,
    MoveToPlace,
    EnterGroundUnit,
    EnterAirUnit,
    EnterNavalUnit,
    SwapPosition,
    SelectGroundUnit,
    SelectAirUnit,
    SelectNavalUnit,
    SelectBase,
    CancelAction,
    Count
};

class ActionMenu : Concern {
public:
    using Concern::Concern;

    // Offers what the selected unit can do with that cell. True when the click must wait for the player's choice.
    bool Open(HexPoint point);
    void Hide() { isShown_ = false; }
    void ClearEntries();

    bool IsShown() const { return isShown_; }
    bool Offers(MenuEntry entry) const { return isShown_ && entries_[static_cast<size_t>(entry)]; }
    HexPoint Point() const { return point_; }
    TypeOfUnit GroundUnitClass() const { return groundUnitClass_; }  // for the icon of SelectGroundUnit

    // Runs the action of an entry that is on offer.
    void Choose(MenuEntry entry);

    void ActionCancel();  // closes the menu in the next frame, and disarms every mode
    void ActionSelectBase();
    void ActionSelectGroundUnit();
    void ActionSelectAirUnit();
    void ActionSelectNavalUnit();
    void ActionSwapPositions();
    void ActionMoveTo();
    void ActionAttackGroundUnit();
    void ActionAttackAirUnit();
    void EnterGroundTransport();
    void EnterAirTransport();
    void EnterNavalTransport() { EnterGroundTransport(); }
    void ActionRepairVehicle();

private:
    FrameRoutine CancelActionRoutine();
    void Offer(MenuEntry entry, bool withCancel = true);
    bool OfferOwn(const UnitCharacter& selected);
    bool OfferAttacks(const UnitCharacter& selected);
    void OfferMoves(const UnitCharacter& selected);
    void OfferBoarding(const UnitCharacter& selected);
    void Select(UnitCharacter* unit);
    void Attack(UnitCharacter* target);

    std::bitset<static_cast<size_t>(MenuEntry::Count)> entries_;
    HexPoint point_;
    TypeOfUnit groundUnitClass_ = TypeOfUnit::infantry;
    bool isShown_ = false;
    bool isToSwapAGroundUnit = false;  // or a ship
    bool isToSwapAAirUnit = false;
};
