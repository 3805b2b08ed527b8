// Shows the match's action menu: a zigzag of plates beside the clicked cell. The plates lie in the world but keep
// their size on the screen, and they stay on it and clear of the HUD, since play waits until one is pressed.
#pragma once

#include <vector>

#include "platform/scene/scene.h"
#include "rules/action_menu.h"

class GameManager;
class SpriteRenderer;

// One entry. Its object bears the entry's name.
class UnitAuxOpen final : public Component {
public:
    UnitAuxOpen(SceneObject& object, GameManager& manager, MenuEntry entry);

    void OnPointer(const PointerEvent& event) override;
    void OnDisable() override { Light(false); }

    const MenuEntry entry;
    SpriteRenderer& icon;

private:
    void Light(bool lit);

    GameManager& manager_;
};

class ActionMenuView final : public Component {
public:
    ActionMenuView(SceneObject& object, GameManager& manager);

    void Start() override;
    void LateUpdate() override;

    SceneObject& hexTileSelectionForAction;
    SceneObject& Unit_Action_Options;

private:
    std::vector<Vec2> ArrangeEntries();
    Vec2 FindRoom(Vec2 cell, const std::vector<Vec2>& offsets, float zoom) const;

    GameManager& manager_;
    std::vector<UnitAuxOpen*> entries_;
};
