// What the main menu shows. The buttons call the menu's handlers; all but the backdrop and the fader start hidden.
#pragma once

#include "common/game_mode.h"
#include "common/theme.h"

class MainMenu;

ui::Element& BuildBackdropAndLogo(ui::Canvas& canvas);  // returns the logo
ui::Element& BuildMainButtons(ui::Canvas& canvas, MainMenu& menu);
ui::Element& BuildScenarioButtons(ui::Canvas& canvas, MainMenu& menu);
theme::Dialog& BuildExitPanel(ui::Canvas& canvas, MainMenu& menu);
theme::Dialog& BuildIntroPanel(ui::Canvas& canvas, MainMenu& menu);

struct FactionPanel {
    FactionPanel(ui::Canvas& canvas, MainMenu& menu);

    void RefreshCampaignSelection(Faction selection);

    theme::Dialog& CampaignFactionSelectPanel;
    ui::Element& cards;
    theme::Button& CampaignAllianceButton;
    theme::Button& CampaignCoalitionButton;
    ui::Element& briefing;
    ui::Text& hint;  // until a side is chosen
    ui::Text& CampaignFactionDescription;
    ui::Text& CampaignComingSoon;
    theme::Button& CampaignStartButton;
};

struct LoadingFader {
    explicit LoadingFader(ui::Canvas& canvas);

    ui::Image& BlackFader;
    ui::Element& notice;  // on the way to the board
};
