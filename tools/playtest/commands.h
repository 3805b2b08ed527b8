// The driver's line protocol (docs/playtest.md).
#pragma once

#include <string>
#include <string_view>

class Playtest;

// Carries out one command and gives its answer, a line of JSON without the line's end.
std::string RunCommand(Playtest& game, std::string_view line);
