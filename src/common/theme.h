// The game's look, as factories that add a finished part to a parent and return it. This is the one header that a
// panel needs:
//
//     auto& dialog = theme::MakeDialog(canvas, "ExitPanel", "exitTitle", {.width = 720});
//     theme::Caption(dialog.body, "exitQuestion", theme::kBody.Centred());
//     theme::PlainButton(dialog.Footer(), "PressExitNo", "no", [this] { PressExitNo(); }, {.grow = 1});
//     theme::PrimaryButton(dialog.Footer(), "PressExitYes", "yes", [this] { PressExitYes(); }, {.grow = 1});
//     OpenPanelWithAnimationScale(dialog);
//
// A `name` is what the playtest driver presses, a `key` is a localized text that follows the language, and a `sprite`
// is a full name such as "icons/fuel". A control's size and a panel's padding and gap that are left at 0 get the
// theme's. No control plays a sound: that is its handler's business.
#pragma once

#include "common/panel_animation.h"
#include "common/theme/controls.h"
#include "common/theme/panels.h"
#include "common/theme/style.h"
#include "common/translation.h"
