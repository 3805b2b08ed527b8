// The game's scenes by name, for the game itself and for the playtest driver.
#pragma once

class Application;

void RegisterScenes(Application& application);
