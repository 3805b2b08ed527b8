// The button that promotes a commander and, while he lives, his faction's three abilities. A press only arms one: the
// click on the board uses it and pays for it.
#pragma once

#include <vector>

#include "game/hud/action_button.h"
#include "rules/ability.h"

class AlphaFaderImage;

class AbilityBar : HudPart {
public:
    explicit AbilityBar(GameManager& manager);

    void Refresh();
    void Update();  // shows what is armed

    void PressPromoteToCommander();
    void PressTerranAbility(int terranAbilityNumber) { Press(Ability::DropMarine, terranAbilityNumber); }
    void PressBugAbility(int abilityNumber) { Press(Ability::Swarm, abilityNumber); }

    ui::Element& bar;

private:
    void RefreshFactionAbilities();
    bool IsPromotionOffered() const;
    void Press(Ability factionsFirst, int number);

    ActionButton SetCommanderButton;
    AlphaFaderImage& pulse_;
    ui::Element& TerranAbilities;
    ui::Element& BugAbilities;
    std::vector<ActionButton> abilityButtons_;  // by Ability
};
