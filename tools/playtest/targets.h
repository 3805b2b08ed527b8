// Finds what a name stands for, among the elements of the interface and the shapes in the world.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/scene.h"
#include "platform/ui/inspect.h"

struct Target {
    Vec2 middle;              // on the screen
    std::string obstruction;  // what keeps a click from reaching it; empty when nothing does
    bool opening = false;     // it has no size yet, as in a panel that scales open from nothing
};

// The shapes in the world that show as a button does: the entries of the action menu. They have no element.
std::vector<ui::ShownElement> ListWorldButtons(const Scene& scene);

// Names come before texts, and the interface before the world. An element is scrolled into view.
std::optional<Target> FindTarget(Scene& scene, std::string_view nameOrText);
