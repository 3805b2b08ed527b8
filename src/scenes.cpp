#include "scenes.h"

#include "platform/application.h"

void RegisterScenes([[maybe_unused]] Application& application) {}
