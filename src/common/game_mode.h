// What the main menu hands to the board scene, with the numbers that the settings file stores.
#pragma once

enum class GameMode { Editor = 0, Scenario = 1, Campaign = 2 };

enum class Faction { None = -1, Terran = 0, Bug = 1 };
