/*
 * Adds the game manager first, since the map editor, added only in editor mode, is built from it.
 */
#include "editor/gameplay_scene.h"

#include "editor/map_editor.h"
#include "game/game_manager.h"

void BuildGameplayScene(Scene& scene) {
    GameManager& manager = scene.Root().AddChild("GameManager").Add<GameManager>();
    if (manager.settings.IsEditor()) scene.Root().AddChild("MapEditor").Add<MapEditor>(manager);
}
