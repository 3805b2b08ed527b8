#include "editor/gameplay_scene.h"

#include "game/game_manager.h"

void BuildGameplayScene(Scene& scene) { scene.Root().AddChild("GameManager").Add<GameManager>(); }
