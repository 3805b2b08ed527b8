/*
 * Writes each message with an explicit length, since a string_view need not end in a null.
 */
#include "platform/log.h"

#include <cstdio>

void Log(std::string_view message) { std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data()); }

void LogError(std::string_view message) {
    std::fprintf(stderr, "error: %.*s\n", static_cast<int>(message.size()), message.data());
}
