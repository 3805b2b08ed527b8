// A square button for something that can be armed, and that then needs some turns to be ready again.
#pragma once

#include <functional>
#include <string>

#include "game/hud/hud_part.h"

class ActionButton {
public:
    // A glyph has room around it; a picture fills the button.
    enum class Face { Glyph, Picture };

    ActionButton(ui::Element& parent, std::string name, std::string_view sprite, Face face,
                 std::function<void()> onPress);

    void SetShown(bool shown);

    // Above 0 the button is shaded, shows the number and ignores presses.
    void SetCooldown(int turns);

    // Out of turn it ignores presses too.
    void SetInTurn(bool inTurn);

private:
    void RefreshInteractable();

    ui::Element& backing_;  // a disabled button is translucent

public:
    theme::Button& button;

private:
    ui::Image& shade_;
    ui::Text& number_;
    int cooldown_ = 0;
    bool inTurn_ = true;
};
