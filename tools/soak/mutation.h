// Damages a delivered or saved file, which has a key and its value on each line. Most changes keep it well-formed, so
// that they get past the parser and reach the game.
#pragma once

#include <string>

class Dice;

std::string MutateMap(const std::string& text, Dice& dice);
std::string MutateSettings(const std::string& text, Dice& dice);
std::string MutateTexts(const std::string& text, Dice& dice);
