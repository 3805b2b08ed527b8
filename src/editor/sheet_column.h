// Keeps the list of property sheets as tall as the sheets, but never past the bottom of the screen. When they need
// more room than that, the list ends between two rows, so that no row shows only in part until it is scrolled to.
#pragma once

#include "platform/ui/scroll_list.h"

class SheetColumn final : public Component {
public:
    // `above` and `below` are the room that the list leaves free at the top and the bottom of the screen.
    SheetColumn(SceneObject& object, ui::ScrollList& list, float above, float below);

    void Fit();  // at once; it also follows the screen and the sheets by itself, a frame later
    void Update(float) override { Fit(); }

private:
    ui::ScrollList& list_;
    const float above_, below_;
};
