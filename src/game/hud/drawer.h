// A button whose arrow points up while the box that it opens is shown.
#pragma once

#include <functional>
#include <string>

#include "game/hud/hud_part.h"

class Drawer {
public:
    Drawer(ui::Element& parent, std::string name, std::string_view icon, std::function<void()> onPress,
           ui::Element& box);

    void SetOpen(bool open);
    bool IsOpen() const;

    theme::Button& button;
    ui::Element& box;

private:
    ui::Image& arrow_;
};
