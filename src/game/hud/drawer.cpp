/*
 * Keeps a button's arrow and its box in step: SetOpen changes both, and IsOpen asks the box, so
 * there is no separate flag to maintain.
 */
#include "game/hud/drawer.h"

#include "common/theme.h"

Drawer::Drawer(ui::Element& parent, std::string name, std::string_view icon, std::function<void()> onPress,
               ui::Element& box)
    : button(theme::PlainButton(parent, std::move(name), {"", icon}, std::move(onPress),
                                {.width = 104, .height = 96, .padding = theme::kTight, .gap = 4})),
      box(box),
      arrow_(theme::Icon(button, "icons/arrow_down", 28, theme::kMuted)) {
    button.label.SetActive(false);
}

void Drawer::SetOpen(bool open) {
    box.SetActive(open);
    arrow_.object.SetRotation(open ? 180 : 0);
}

// Asks for the box's own state, since Hud also hides the whole column of drawers for a while
// without closing them.
bool Drawer::IsOpen() const { return box.object.IsActiveSelf(); }
