/*
 * Builds the menu's panels as trees of interface elements under one canvas and ties their buttons
 * to MainMenu's handlers. The builders run while MainMenu is still being constructed, so they keep
 * its reference for later clicks and read none of its members. Columns, dialogs and the fader are
 * returned or stored as references, through which MainMenu shows and hides them. FactionPanel also
 * has a state of its own to display, which RefreshCampaignSelection derives from the chosen side.
 */
#include "frontend/menu_panels.h"

#include "frontend/main_menu.h"

namespace {

using namespace theme;
using ui::Anchor;

// The layout numbers are shared so that logo, button columns and dialogs line up: the column spans
// 110 to 670 from the left, and kBesideLogo starts the dialogs' margin at that same 670.
constexpr float kColumnLeft = 110;
constexpr float kColumnWidth = 560;
constexpr float kColumnTop = -10;  // from the middle of the screen
constexpr float kEntryHeight = 112;
constexpr ui::Insets kBesideLogo{kColumnLeft + kColumnWidth, 0, 0, 0};

// The pivot is the column's top edge, so it hangs from kColumnTop and grows downwards however many
// buttons it gets. It starts inactive; the menu's handlers and its opening fade bring it up.
ui::Element& ButtonColumn(ui::Canvas& canvas, std::string name) {
    ui::Element& column = ui::Column(canvas,
                                     {.anchor = Anchor::Left,
                                      .pivot = Vec2{0, 1},
                                      .margin = {kColumnLeft, 0, 0, 0},
                                      .width = kColumnWidth,
                                      .gap = kGap},
                                     std::move(name));
    column.object.SetLocalPosition({0, kColumnTop});
    column.SetActive(false);
    return column;
}

// A tall button with a line of explanation, whose key is the face's with "Hint" after it.
void Entry(ui::Element& column, decltype(PlainButton) make, std::string name, const Face& face, Action onClick) {
    // PlainButton and PrimaryButton can both be passed as make because they share one signature,
    // so a change to the parameters of one must be made to the other too.
    Button& button = make(column, std::move(name), face, std::move(onClick),
                          {.height = kEntryHeight, .gap = kPad, .justify = ui::Align::Start});
    button.icon.EditLayout() = {.width = 56, .height = 56};
    // The button's own one-line label gives way to the two captions below. It is hidden, not
    // ignored: its colour is read next, so that the captions suit whichever button style was made.
    button.label.SetActive(false);
    const Color ink = button.label.color;
    ui::Element& words = ui::Column(button, {.grow = 1});
    Caption(words, face.key, kHeading.Colored(ink));
    // For the key "menuCampaign" this line shows "menuCampaignHint", so a new entry needs both
    // texts in the language data.
    Caption(words, face.key + "Hint", kNote.OneLine().Colored(ink.Faded(0.72f)));
}

// What sets one side's card apart from the other's. The emblems are used again in the
// introduction.
struct Side {
    Faction faction;
    const char* button;
    const char* key;
    const char* picture;
    const char* emblem;
};

constexpr Side kAlliance{Faction::Terran, "CampaignAllianceButton", "menuAlliance", "pictures/mission_0",
                         "icons/emblem_terran"};
constexpr Side kCoalition{Faction::Bug, "CampaignCoalitionButton", "menuCoalition", "pictures/mission_9",
                          "icons/emblem_bug"};

Button& SideCard(ui::Element& cards, MainMenu& menu, const Side& side) {
    // The faction is copied into the handler, so the click doesn't depend on the Side that was
    // passed in.
    Button& card =
        Card(cards, side.button, [&menu, faction = side.faction] { menu.SelectFaction(faction); }, {.grow = 1});
    Backdrop(card, side.picture, {.height = 340});
    ui::Element& foot = ui::Row(card, {.padding = {kTight, 0}, .gap = kPad});
    Icon(foot, side.emblem, 120);
    ui::Element& words = ui::Column(foot, {.grow = 1});
    Caption(words, side.key, kTitle.Sized(44));
    // "menuAlliance" gives "menuAllianceKind" here, a second text that each side must have.
    Caption(words, std::string(side.key) + "Kind", kBody.Colored(kMuted));
    return card;
}

}  // namespace

// The order of the calls is the order of depth: picture, then the faded plate over its left part,
// then the logo on top.
ui::Element& BuildBackdropAndLogo(ui::Canvas& canvas) {
    Backdrop(canvas, "pictures/menu", {.anchor = Anchor::Fill}).focus = {0.6f, 0.5f};
    Plate(canvas, "skin/fade_left", {.anchor = Anchor::Left, .width = 1000, .height = ui::kFill}, kWhite.Faded(0.6f));

    constexpr float kLogoWidth = 700;
    ui::Element& logo = ui::Column(canvas,
                                   {.anchor = Anchor::Left,
                                    .pivot = Vec2{0, 0},
                                    .margin = {kColumnLeft - (kLogoWidth - kColumnWidth) / 2, 0, 0, 0},
                                    .width = kLogoWidth},
                                   "Logo");
    // The logo's pivot is its bottom edge and the column's is its top edge, so the two grow away
    // from each other and the gap between them stays kWide.
    logo.object.SetLocalPosition({0, kColumnTop + kWide});
    Picture(logo, "logo/mark", {.height = 230});
    Picture(logo, "logo/title", {.margin = {0, -kWide, 0, -kPad}, .width = kLogoWidth});
    Caption(logo, "menuTagline", kBody.Centred().Shadowed().Colored(kAccent));
    return logo;
}

// The handler for the options reaches menu.optionsPanel when clicked. That member is constructed
// after these buttons, so it must not be touched while they are being built.
ui::Element& BuildMainButtons(ui::Canvas& canvas, MainMenu& menu) {
    ui::Element& column = ButtonColumn(canvas, "MainMenuButtons");
    Entry(column, PrimaryButton, "PressCampaign", {"menuCampaign", "icons/campaign"},
          [&menu] { menu.PressCampaign(); });
    Entry(column, PlainButton, "PressPlayScenarios", {"menuScenarios", "icons/map"},
          [&menu] { menu.PressPlayScenarios(); });
    ui::Element& row = ui::Row(column, {.gap = kGap});
    PlainButton(row, "PressOptions", {"optionsTitle", "icons/options"}, [&menu] { menu.optionsPanel.PressOptions(); },
                {.grow = 1});
    PlainButton(row, "PressExit", {"menuExit", "icons/exit"}, [&menu] { menu.PressExit(); }, {.grow = 1});
    return column;
}

// Both entries lead through the same handler and differ in the mode they pass, which GoToScenario
// then saves for the board scene.
ui::Element& BuildScenarioButtons(ui::Canvas& canvas, MainMenu& menu) {
    ui::Element& column = ButtonColumn(canvas, "PlayScenariosButtons");
    Entry(column, PrimaryButton, "PressAdvanceToScenario:1", {"menuPlayScenario", "icons/play"},
          [&menu] { menu.PressAdvanceToScenario(GameMode::Scenario); });
    Entry(column, PlainButton, "PressAdvanceToScenario:0", {"menuEditor", "icons/editor"},
          [&menu] { menu.PressAdvanceToScenario(GameMode::Editor); });
    PlainButton(column, "PressBackToMainMenu", {"menuBack", "icons/arrow_left"},
                [&menu] { menu.PressBackToMainMenu(); });
    return column;
}

// Placed beside the logo, because PressExit hides the buttons but leaves the logo standing.
Dialog& BuildExitPanel(ui::Canvas& canvas, MainMenu& menu) {
    Dialog& dialog = MakeDialog(canvas, "ExitPanel", "menuExitTitle",
                                {.margin = kBesideLogo, .width = 720, .padding = {kPad + kTight, kWide}});
    Caption(dialog.body, "menuExitText");
    PlainButton(dialog.Footer(), "PressExitNo", "menuExitNo", [&menu] { menu.PressExitNo(); }, {.grow = 1});
    PrimaryButton(dialog.Footer(), "PressExitYes", {"menuExit", "icons/exit"}, [&menu] { menu.PressExitYes(); },
                  {.grow = 1});
    return dialog;
}

// FadeInToMenu opens this next to the main buttons, which are already showing, so its margin keeps
// it to the right of their column.
Dialog& BuildIntroPanel(ui::Canvas& canvas, MainMenu& menu) {
    Dialog& dialog = MakeDialog(canvas, "IntroPanel", "introTitle",
                                {.margin = kBesideLogo, .width = 980, .padding = kPad + kTight, .gap = kPad});
    ui::Element& sides = ui::Row(dialog.body, {.gap = kPad});
    Icon(sides, kAlliance.emblem, 140);
    Caption(sides, "introText", kBody.Sized(30).Centred(), {.grow = 1});
    Icon(sides, kCoalition.emblem, 140);

    ui::Element& steps = Inset(dialog.body, "Steps", {.padding = kPad, .gap = kGap});
    // Naming Face in the first element gives the list its element type; the others can then be
    // plain braces.
    for (const Face& step :
         {Face{"introCapture", "icons/capture"}, {"introRecruit", "icons/class_heavy"}, {"introWin", "icons/hq"}}) {
        ui::Element& row = ui::Row(steps, {.gap = kPad});
        Icon(row, step.sprite, 48, kAccent);
        Caption(row, step.key, kBody, {.grow = 1});
    }
    Caption(dialog.Footer(), "introAdvice", kNote, {.margin = {kTight, 0}, .grow = 1});
    PrimaryButton(dialog.Footer(), "PressContinueIntroPanel", "introContinue",
                  [&menu] { menu.PressContinueIntroPanel(); }, {.width = 280});
    return dialog;
}

// Each element is made inside one made before it, so the declaration order in the struct must keep
// the dialog before the cards and the briefing before its texts and button. Nothing is selected or
// hidden yet: RefreshCampaignSelection has to run when the panel is opened, as PressCampaign does.
FactionPanel::FactionPanel(ui::Canvas& canvas, MainMenu& menu)
    : CampaignFactionSelectPanel(
          MakeDialog(canvas, "CampaignFactionSelectPanel", "menuChooseSide", {.width = 1480, .gap = kPad})),
      cards(ui::Row(CampaignFactionSelectPanel.body, {.gap = kPad})),
      CampaignAllianceButton(SideCard(cards, menu, kAlliance)),
      CampaignCoalitionButton(SideCard(cards, menu, kCoalition)),
      briefing(Inset(CampaignFactionSelectPanel.body, "Briefing",
                     {.height = 170, .flow = ui::Flow::Row, .padding = {kPad, kTight}, .gap = kWide})),
      hint(Caption(briefing, "menuChooseSideHint", kBody.Centred().Colored(kMuted), {.grow = 1})),
      CampaignFactionDescription(Label(briefing, "CampaignFactionDescription", kBody, {.grow = 1})),
      CampaignComingSoon(Label(briefing, "CampaignComingSoon", kNote)),
      CampaignStartButton(PrimaryButton(briefing, "CampaignStartButton", {"menuStartCampaign", "icons/play"},
                                        [&menu] { menu.PressAdvanceToScenario(GameMode::Campaign); },
                                        {.width = 320, .height = 96})) {
    Translate(CampaignComingSoon, "menuComingSoon");
    CampaignFactionSelectPanel.AddCloseButton("CloseCampaignPanel", [&menu] { menu.CloseCampaignPanel(); });
}

// Derives the whole panel from the selection, so it can be called at any time and repeatedly.
// Terran marks the alliance card, any other side but None the coalition card. For None neither
// card is marked and the hint takes the place of the description and the start button, so a
// campaign can't be started from here without a side.
void FactionPanel::RefreshCampaignSelection(Faction selection) {
    const bool chosen = selection != Faction::None, alliance = selection == Faction::Terran;
    CampaignAllianceButton.SetSelected(alliance);
    CampaignCoalitionButton.SetSelected(chosen && !alliance);
    hint.SetActive(!chosen);
    // For None this sets the coalition's text, which stays unseen because the next line switches
    // the label off.
    Translate(CampaignFactionDescription, alliance ? "allianceDesc" : "coalitionDesc");
    CampaignFactionDescription.SetActive(chosen);
    CampaignStartButton.SetActive(chosen);
    CampaignComingSoon.SetActive(false);
}

// The notice hangs under the black image, so BlackFader must be declared before it, and it can
// only be seen while the fader is active.
LoadingFader::LoadingFader(ui::Canvas& canvas)
    : BlackFader(theme::BlackFader(canvas)), notice(ui::Column(BlackFader, {.width = 800, .gap = kPad})) {
    constexpr Color kRail{0.1698113f, 0.1913179f, 0.2264151f};
    Picture(notice, "logo/mark", {.height = 200});
    Plate(notice, "skin/divider", {.height = 4}, kRail);
    Caption(notice, "menuLoading", kHeading.Centred().Colored({0.5f, 0.5f, 0.5f}));
    Plate(notice, "skin/divider", {.height = 4}, kRail);
    // Kept off so that the fade into the menu shows plain black; GoToScenario switches it on.
    notice.SetActive(false);
}
