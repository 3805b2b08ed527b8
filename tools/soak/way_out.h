// The watchdog for dead ends. Both do what a patient player would, by pointer alone, and throw when it leads nowhere.
#pragma once

#include "support/board_game.h"

// In a game that a human can still win: closes what is open and waits until it is his turn and End Turn can be pressed.
void RegainControl(BoardGame& game);

// From anywhere.
void LeaveForMainMenu(BoardGame& game);
