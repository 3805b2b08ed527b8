/*
 * Starts the windowed run and returns its result as the exit code.
 */
#include "platform/window/frame_loop.h"
#include "scenes.h"

int main() {
    return RunInWindow({.name = "hexbrood", .title = "Hexbrood", .iconSprite = "logo/window_icon"}, RegisterScenes);
}
