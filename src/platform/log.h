// The log: one line per call on standard error.
#pragma once

#include <string_view>

void Log(std::string_view message);
void LogError(std::string_view message);
