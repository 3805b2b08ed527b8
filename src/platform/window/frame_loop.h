// Runs an application in a window, on the real clock, until the player or a scene quits.
#pragma once

#include <functional>
#include <string>

class Application;

struct GameIdentity {
    std::string name;   // of the data folder and the installed assets
    std::string title;  // of the window
    std::string iconSprite;
};

// Gives the program's exit code. What keeps the game from starting (no assets, display or GL) is logged in one line.
int RunInWindow(const GameIdentity& game, const std::function<void(Application&)>& registerScenes);
