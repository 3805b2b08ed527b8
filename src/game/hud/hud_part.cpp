/*
 * Gives the HUD's parts short ways to the current player, the selection, prices and sounds.
 * Everything is looked up at the moment of the call, so no part keeps a player or unit that has
 * changed since.
 */
#include "game/hud/hud_part.h"

#include "board/map_generator.h"
#include "game/game_manager.h"
#include "platform/ui/text.h"

HudPart::HudPart(GameManager& manager) : manager(manager), generator(manager.generator) {}

PlayerInfo* HudPart::Player() const { return generator.players.Current(); }

UnitCharacter* HudPart::Selected() const { return generator.selection.selectedUnit; }

bool HudPart::CanAct() const { return Player() && generator.turns.CanDoAnyPlayerAction(); }

// Without a player nothing is affordable, and ShowPrice then shows red.
bool HudPart::CanAfford(int price) const { return Player() && Player()->SpendableCredits() >= price; }

void HudPart::ShowPrice(ui::Text& label, int price) const {
    label.SetNumber(price);
    label.color = CanAfford(price) ? kWhite : Color{1, 0, 0};
}

void HudPart::PlayClick() const { manager.sounds.Play(Sound::soundClick); }

void HudPart::Refuse() const { manager.sounds.Play(Sound::notAvailableSound); }
