/*
 * Shows a mission's objectives in a box that a button opens and closes. RefreshObjectives opens it
 * with the text of the selected mission, the player can then toggle it, and Hide puts away both
 * button and box.
 */
#include "game/hud/objectives.h"

#include "common/theme.h"
#include "game/campaign/missions.h"
#include "game/game_manager.h"

namespace {

using namespace theme;

ui::Element& MakeBox(ui::Element& parent) {
    ui::Element& box = Panel(parent, "ObjectivesBox", {.width = 520, .padding = {kPad, kGap}, .gap = 4});
    Caption(box, "hudObjectives", kValue.Sized(26).Colored(kAccent));
    return box;
}

}  // namespace

// The box is made while drawer_ is being initialised, and text_ goes into it, so drawer_ must stay
// declared before text_.
Objectives::Objectives(GameManager& manager, ui::Element& buttonParent, ui::Element& boxParent)
    : HudPart(manager),
      drawer_(
          buttonParent, "ButtonObjectives", "icons/objectives", [this] { PressObjectives(); }, MakeBox(boxParent)),
      text_(Label(drawer_.box, "ObjectivesText", kBody.Sized(26))) {}

void Objectives::PressObjectives() {
    PlayClick();
    drawer_.SetOpen(!drawer_.IsOpen());
}

void Objectives::RefreshObjectives() {
    drawer_.button.SetActive(true);
    drawer_.SetOpen(true);
    if (std::string key = MissionOf(manager.settings.indexOfMissionSelected).objectivesKey; !key.empty())
        Translate(text_, std::move(key));
}

void Objectives::Hide() {
    drawer_.button.SetActive(false);
    // The box has another parent than the button, so hiding the button would not take it away.
    drawer_.SetOpen(false);
}
