/*
 * Checks that tooltips say the right thing, appear and vanish at the right time, and have words
 * for each number in use. Two boxes are involved: one holds a single text, the other a title, a
 * description and sometimes a cost. The first two tests reach them through the pointer, so a
 * button has to be on show before it can be hovered over. The last one calls SetTooltip directly
 * and reads back what the boxes then hold.
 */
#include "common/localization.h"
#include "game/hud/hud_fixture.h"

namespace {

TEST(Tooltips, DescribeWhatThePointerRestsOnAndGoWithIt) {
    HudGame game;
    game.SpawnSelected(UnitId::tank, {0, 0}, 3).SetCommander();
    game.Selected()->veterancyLevel = 3;
    // The commander was set after the panels were filled, so the ability buttons hovered over
    // below need this refresh.
    game.Manager().RefreshTopPanel();
    game.Hover("UnitInfo_TypeOfUnit");
    EXPECT_EQ(game.TextOf("TooltipText"), "Class: Heavy armor");
    game.Hover("UnitInfo_Veterancy");
    EXPECT_EQ(game.TextOf("TooltipText"), "Veteran\n------------\n" + Localized("veterancy3Desc"));

    game.Hover("terranAbility2Button");
    // Going from one kind of tip to the other must close the first box, or both would stand on the
    // screen.
    EXPECT_FALSE(game.Shows("TooltipOneLine"));
    EXPECT_EQ(game.TextOf("TooltipCost"), "600");
    game.Hover("UnitInfo_ButtonTankSmokeScreen");
    EXPECT_EQ(game.TextOf("TooltipTitle"), "Smokescreen");
    // The box is the same as for the ability before, so its cost of 600 has to be hidden for a tip
    // that has none.
    EXPECT_FALSE(game.Shows("TooltipCost"));

    // The pointer stays where it is. The tip has to go because the button beneath it goes.
    game.Generator().selection.DeselectPreviousSelectedCharacter();
    EXPECT_FALSE(game.Shows("TooltipTitleAndDesc"));
}

// Only a road built, a refuel and a rearm put the tip of the pressed button away.
TEST(Tooltips, TheActionTipGoesWithARoadOrARefillOnly) {
    HudGame game;
    // The refill buttons pressed below are on offer only while fuel and ammunition are limited.
    game.Manager().settings.unlimitedFuel = game.Manager().settings.unlimitedAmmunition = false;
    struct Press {
        UnitId unit;
        const char* button;
        bool hidesTheTip;
        int moves = 1;
    };
    const Press presses[] = {
        {UnitId::tank, "UnitInfo_ButtonTankSmokeScreen", false},
        {UnitId::marineAT, "UnitInfo_ButtonPlantMine", false},
        {UnitId::marine, "UnitInfo_ButtonBuildRoad", false, 0},  // refused
        {UnitId::marine, "UnitInfo_ButtonBuildRoad", true},
        {UnitId::mechArtillery, "ReloadFuel", true},
        {UnitId::mechArtillery, "ReloadAmmo", true},
    };
    // Runs from -1 to 4, one cell for each of the six presses, so that no unit, mine, smokescreen
    // or road of an earlier press lies on the next unit's cell.
    int x = -1;
    for (const auto& [unit, button, hidesTheTip, moves] : presses) {
        SCOPED_TRACE(button);
        game.SpawnSelected(unit, {x++, 1}).NumberOfMoves = moves;
        // The moves were changed after the unit was selected, so the panel has to take in the new
        // number before the press.
        game.Manager().RefreshUnitsInfoPanel();
        game.Hover(button);
        ASSERT_TRUE(game.Shows("TooltipTitleAndDesc"));
        const std::string tip = game.TextOf("TooltipTitle");
        game.Press(button);
        // The button that takes the place of one gone shows its own.
        EXPECT_EQ(game.Shows("TooltipTitleAndDesc") && game.TextOf("TooltipTitle") == tip, !hidesTheTip);
    }
}

TEST(Tooltips, EveryTipHasItsOwnWordsAndOtherNumbersChangeNothing) {
    HudGame game({.faction = Faction::Bug});
    game.SpawnSelected(UnitId::bugSubAPC, {0, 0}, 1);
    game.Generator().selection.selectedTile = HudGame::kHQ;
    Tooltips& tooltips = game.Manager().tooltips;
    // Nothing is hovered over here, so both boxes are switched on by hand.
    tooltips.TooltipOneLine.SetActive(true);
    tooltips.TooltipTitleAndDesc.SetActive(true);

    // Sets drop repeats: a number without a tip leaves the old text standing and adds nothing,
    // while two tips with the same words would make the count fall short.
    std::set<std::string> lines, titles, descriptions;
    for (int number = 0; number <= 130; ++number) {
        tooltips.SetTooltip(static_cast<LineTip>(number));
        tooltips.SetTooltip(static_cast<SmallTip>(number));
        lines.insert(game.TextOf("TooltipText"));
        titles.insert(game.TextOf("TooltipTitle"));
        descriptions.insert(game.TextOf("TooltipDescription"));
    }
    EXPECT_EQ(lines.size(), 16u + 14);
    EXPECT_EQ(titles.size(), 20u + 27);
    EXPECT_EQ(descriptions.size(), titles.size());
    for (const auto& texts : {lines, titles, descriptions})
        EXPECT_FALSE(texts.contains(LocalizationManager::instance().missingTextString));

    // And each element that explains itself has something to say.
    int explained = 0;
    const auto expectWords = [&](const char* textName, auto tip) {
        ui::Text& text = game.Element<ui::Text>(textName);
        // Emptied first, since the words of the tip before would otherwise pass for those of a tip
        // that sets nothing.
        text.SetText("");
        tooltips.SetTooltip(tip);
        EXPECT_NE(text.GetText(), "") << textName << " " << static_cast<int>(tip);
        ++explained;
    };
    const SceneObject& root = game.CurrentScene().Root();
    root.ForEach<TooltipOneLine>([&](const TooltipOneLine& tip) { expectWords("TooltipText", tip.tooltipNumber); });
    root.ForEach<TooltipSmall>([&](const TooltipSmall& tip) { expectWords("TooltipTitle", tip.tooltipNumber); });
    // Keeps the two walks over the scene from passing because they found hardly any elements.
    EXPECT_GT(explained, 60);
}

}  // namespace
