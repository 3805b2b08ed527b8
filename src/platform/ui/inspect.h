// Looks at a canvas from outside, for the playtest driver and for tests.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/canvas.h"

namespace ui {

struct ShownElement {
    Element* element;
    std::string name;
    std::string text;  // of a control, the first text on it
    Rect rect;         // in pixels from the bottom left; a row that is scrolled away lies outside its list
    bool isControl;
};

// Every shown control, and every shown text that is not empty, back to front.
std::vector<ShownElement> ListShown(Canvas& canvas);

// The shown element of that name or, failing that, with that text; of several, the frontmost. Null when there is none.
Element* FindShown(Canvas& canvas, std::string_view nameOrText);

void ScrollIntoView(Element& element);

// What keeps a click on the element's middle from reaching it, in words; empty when nothing does.
std::string Obstruction(Element& element);

// A line for each shown text that overflows, is cut off, leaves the screen or lacks a glyph, and for each control
// that leaves its panel or the screen.
std::vector<std::string> LayoutFaults(Canvas& canvas);

}  // namespace ui
