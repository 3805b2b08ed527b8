// The scene "Gameplay": the board, its controller and the map editor.
#pragma once

class Scene;

void BuildGameplayScene(Scene& scene);
