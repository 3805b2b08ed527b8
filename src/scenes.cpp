#include "scenes.h"

#include "frontend/loading.h"
#include "frontend/main_menu.h"
#include "platform/application.h"

void RegisterScenes(Application& application) {
    application.RegisterScene("Loading", BuildStartupScene);
    application.RegisterScene("MainMenu", BuildMainMenuScene);
}
