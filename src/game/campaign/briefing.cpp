/*
 * Shows either a hint or the details of the picked mission, in the same parent element. The
 * mission is not passed in: RefreshMissionSelectInformation reads its index from the settings, so
 * that must be set first. The chosen difficulty is kept nowhere but in the dropdown, from where
 * ChosenDifficulty reads it.
 */
#include "game/campaign/briefing.h"

#include "game/campaign/missions.h"
#include "game/game_manager.h"
#include "game/setup/difficulty_words.h"

using namespace theme;

Briefing::Briefing(GameManager& manager, ui::Element& parent)
    : manager_(manager),
      hint_(Panel(parent, "MissionHint", {.anchor = ui::Anchor::Bottom, .padding = {kWide, kPad}})),
      SelectMissionDescription(Plate(parent, "skin/panel_solid", {.anchor = ui::Anchor::Fill})),
      // It takes the room that the texts leave.
      picture_(Backdrop(SelectMissionDescription, "", {.margin = {4, 4, 4, 0}, .height = 200, .grow = 1})) {
    Caption(hint_, "campaignPickHint", kBody.Sized(30));
    SelectMissionDescription.object.name = "SelectMissionDescription";

    ui::Element& body = ui::Column(SelectMissionDescription, {.padding = {kPad + kTight, kPad}, .gap = kGap});
    name_ = &Label(body, "MissionName", kTitle.Sized(46).Colored(kAccent));
    description_ = &Label(body, "MissionDescription");
    ui::Element& orders = Inset(body, "Orders", {.flow = ui::Flow::Row, .padding = {kPad, kGap}, .gap = kPad});
    Icon(orders, "icons/objectives", 48, kAccent);
    objectives_ = &Label(orders, "MissionObjectives", kBody, {.grow = 1});

    ui::Element& foot = ui::Row(body, {.margin = {0, kTight, 0, 0}, .gap = kGap});
    Caption(foot, "setupDifficulty", kBody.Colored(kMuted).OneLine());
    // The position in the list is cast straight to a Difficulty, so DifficultyKeys must list them
    // in the order of the enum. The handler ignores its argument because the campaign panel asks
    // for the value through ChosenDifficulty.
    SelectMissionsDifficultySelect =
        &LocalizedDropdown(foot, "SelectMissionsDifficultySelect", DifficultyKeys(),
                           [&manager](int) { manager.campaign.OnChangeDifficultyCampaignSettings(); },
                           {.width = 240, .height = kButtonHeight});
    ui::Spacer(foot);
    PrimaryButton(foot, "SelectMissionsStartGameButton", {"campaignStart", "icons/play"},
                  [&manager] { manager.flow.PressStartGame(); }, {.width = 380});
}

void Briefing::RefreshMissionSelectInformation() {
    hint_.SetActive(false);
    SelectMissionDescription.SetActive(true);
    const Mission mission = MissionOf(manager_.settings.indexOfMissionSelected);
    // An id outside the three series gives an empty mission. The texts and picture then stay as
    // they were.
    if (mission.mapName.empty()) return;

    const bool hasPicture = !mission.picture.empty();
    picture_.SetSprite(mission.picture);
    picture_.SetActive(hasPicture);
    ui::Layout& layout = SelectMissionDescription.EditLayout();
    // Tutorials come without a picture. With nothing to take up the spare room, the panel leaves
    // the full height and sits at the bottom.
    layout.anchor = hasPicture ? ui::Anchor::Fill : ui::Anchor::Bottom;
    layout.width = ui::kFill;

    Translate(*name_, mission.nameKey);
    Translate(*description_, mission.descriptionKey);
    Translate(*objectives_, mission.objectivesKey);
}

void Briefing::Hide() {
    hint_.SetActive(true);
    SelectMissionDescription.SetActive(false);
}
