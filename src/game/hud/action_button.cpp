/*
 * Joins a button, a dark shade and a number into one control. Cooldown and turn come in through
 * separate setters, and both end in RefreshInteractable, which decides whether a press counts.
 */
#include "game/hud/action_button.h"

#include "common/theme.h"

namespace {

using namespace theme;

constexpr ui::Layout kGlyphButton{.width = 88, .padding = 18};
constexpr ui::Layout kPictureButton{.width = 104, .padding = 6};

}  // namespace

ActionButton::ActionButton(ui::Element& parent, std::string name, std::string_view sprite, Face face,
                           std::function<void()> onPress)
    : backing_(Plate(parent, "skin/button", {.flow = ui::Flow::Stack}, kBlack)),
      button(
          IconButton(backing_, name, sprite, std::move(onPress), face == Face::Glyph ? kGlyphButton : kPictureButton)),
      shade_(Plate(button, "skin/button", {.anchor = ui::Anchor::Fill, .margin = 3}, kBlack.Faded(0.7f))),
      number_(Label(backing_, name + ".cooldown", kTitle.Shadowed().Colored(kWhite))) {
    if (face == Face::Picture) button.mark.BringToFront();
    // A new button starts ready, so the shade and the number just built are hidden here.
    SetCooldown(0);
}

void ActionButton::SetShown(bool shown) { backing_.SetActive(shown); }

void ActionButton::SetCooldown(int turns) {
    cooldown_ = turns;
    shade_.SetActive(turns > 0);
    number_.SetActive(turns > 0);
    number_.SetNumber(turns);
    RefreshInteractable();
}

void ActionButton::SetInTurn(bool inTurn) {
    inTurn_ = inTurn;
    RefreshInteractable();
}

// Both conditions are remembered, so neither setter undoes the other: with a cooldown of 2 the
// button stays dead when the turn begins, and wakes once SetCooldown(0) arrives.
void ActionButton::RefreshInteractable() { button.SetInteractable(inTurn_ && cooldown_ <= 0); }
