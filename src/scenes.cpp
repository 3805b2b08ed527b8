/*
 * Ties each scene name to the function that builds it; whoever opens a scene must use the same
 * name.
 */
#include "scenes.h"

#include "editor/gameplay_scene.h"
#include "frontend/loading.h"
#include "frontend/main_menu.h"
#include "platform/application.h"

void RegisterScenes(Application& application) {
    application.RegisterScene("Loading", BuildStartupScene);
    application.RegisterScene("MainMenu", BuildMainMenuScene);
    application.RegisterScene("Gameplay", BuildGameplayScene);
}
