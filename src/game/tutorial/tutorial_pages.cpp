/*
 * Holds the tutorials as constant tables: arrays of props form the pictures, pages pair a text key
 * with a picture, and each tutorial is a span of pages. Diorama draws props in array order, so a
 * later entry covers an earlier one at the same place; that is why markers and buildings precede
 * figures, and plates precede their icons. PagesOfTutorial hands out views of these static arrays,
 * so nothing is copied or has to be freed.
 */
#include "game/tutorial/tutorial_pages.h"

#include "common/player_colors.h"
#include "common/theme/style.h"

namespace {

using Prop = Diorama::Prop;

// Both come from the palette that players' colours are taken from. Within a picture they tell the
// two sides apart.
constexpr Color kOurs = playerPossibleColors[1], kTheirs = playerPossibleColors[0];
// At a quarter of full opacity the grass shows through the filled cells.
constexpr Color kRange = kWhite.WithAlpha(0.25f);
// The marine is a look and is drawn as a figure; the plate is a plain sprite that serves as the
// ground of a button.
constexpr std::string_view kMarine = "Terran_Infantry.A", kPlate = "badges/menu_plate";

// clang-format off
constexpr Prop kLookAround[] = {
    {"features/mountain_0", -1, 1}, {"features/forest_0", 0, 1}, {"features/forest_1", 1, 1}, {kMarine, -0.5f, 0, kOurs},
    {kPlate, -1.35f, -1, kWhite, 1.5f}, {"icons/mouse_drag", -1.35f, -1, kWhite, 0.85f},
    {kPlate, -0.45f, -1, kWhite, 1.5f}, {"icons/keys", -0.45f, -1, kWhite, 0.85f},
    {kPlate, 0.45f, -1, kWhite, 1.5f}, {"icons/mouse_wheel", 0.45f, -1, kWhite, 0.85f},
    {kPlate, 1.35f, -1, kWhite, 1.5f}, {"icons/touch_pinch", 1.35f, -1, kWhite, 0.85f},
};

// The six marked cells are those on the stage within two steps of the figure at column -1.5: two
// in each row. The forest at (1, 1) is three steps away and stays unmarked. All fills come before
// all rims, so no fill covers a neighbour's rim.
constexpr Prop kMove[] = {
    {"markers/move", -1, 1, kRange}, {"markers/move", 0, 1, kRange}, {"markers/move", -0.5f, 0, kRange},
    {"markers/move", 0.5f, 0, kRange}, {"markers/move", -1, -1, kRange}, {"markers/move", 0, -1, kRange},
    {"markers/move_rim", -1, 1}, {"markers/move_rim", 0, 1}, {"markers/move_rim", -0.5f, 0},
    {"markers/move_rim", 0.5f, 0}, {"markers/move_rim", -1, -1}, {"markers/move_rim", 0, -1},
    {"features/forest_2", 1, 1}, {"markers/selection", -1.5f, 0, theme::kAccent}, {kMarine, -1.5f, 0, kOurs},
    {"icons/arrow_right", -0.5f, 0}, {"icons/mouse_click", 0.5f, 0},
};

// The selection marker stays under the left figure, while the action cell lies under the second.
// Rows need not be whole: 0.3 and -0.5 set the two buttons above and below the middle line.
constexpr Prop kSwitch[] = {
    {"features/forest_3", -1, 1}, {"markers/selection", -1.5f, 0, theme::kAccent}, {kMarine, -1.5f, 0, kOurs},
    {"badges/action_cell", -0.5f, 0}, {kMarine, -0.5f, 0, kOurs},
    {kPlate, 0.5f, 0.3f, kWhite, 1.5f}, {"icons/class_infantry", 0.5f, 0.3f, kWhite, 0.8f},
    {"badges/menu_plate_cancel", 0.85f, -0.5f, kWhite, 1.5f}, {"icons/close", 0.85f, -0.5f, kWhite, 0.8f},
    {"icons/mouse_click", 1.1f, 0.6f},
};

// The enemy's size of -1 mirrors it, so that the two figures face each other. The crosshair comes
// after the figures to lie on top.
constexpr Prop kAttack[] = {
    {"features/forest_0", -1, 1}, {"markers/selection", -1.5f, 0, theme::kAccent}, {"markers/target", -0.5f, 0},
    {kMarine, -1.5f, 0, kOurs}, {kMarine, -0.5f, 0, kTheirs, -1}, {"badges/crosshair", -0.5f, 0.2f},
    {"badges/menu_plate_attack", 0.5f, 0, kWhite, 1.5f}, {"icons/attack_ground", 0.5f, 0, kWhite, 0.8f},
    {"icons/mouse_click", 1.05f, -0.45f},
};

constexpr Prop kEndTurn[] = {
    {"features/forest_1", 1, 1}, {kMarine, 0, 1, kOurs}, {kMarine, -0.5f, 0, kOurs}, {"markers/target", 0.5f, 0},
    {kMarine, 0.5f, 0, kTheirs, -1}, {"Terran_Infantry.B", 0, -1, kOurs},
    {kPlate, 1.3f, -1, kWhite, 1.5f}, {"icons/end_turn", 1.3f, -1, theme::kAccent, 0.8f},
};

// Reads from left to right as before and after: the same city sprite stands at both ends, and only
// its colour changes from neutral to ours.
constexpr Prop kCapture[] = {
    {"features/forest_3", 0, 1}, {"features/terran_city_0_0", -1.5f, 0, kNeutralColor}, {kMarine, -1.5f, 0, kOurs},
    {"badges/capturing", -1.15f, 0.6f}, {"icons/arrow_right", -0.5f, 0}, {"icons/turn", 0.5f, 0},
    {"features/terran_city_0_0", 1.5f, 0, kOurs},
};

// The plain deposit at 1.5 gives no colour and so falls back to white, which sets it apart from
// the one that is ours.
constexpr Prop kIncome[] = {
    {"features/terran_city_1_0", -1, 1, kOurs}, {"features/deposit_terran", 1, 1, kOurs},
    {"features/terran_hq", -0.5f, 0, kOurs}, {"features/deposit", 1.5f, 0},
    {"icons/credits", -0.6f, -1, theme::kAccent}, {"icons/credits", 0, -1, theme::kAccent},
    {"icons/credits", 0.6f, -1, theme::kAccent},
};

constexpr Prop kRecruit[] = {
    {"features/forest_0", 1, 1}, {"features/terran_hq", -1.5f, 0, kOurs}, {"icons/mouse_click", -1.1f, -0.6f},
    {"icons/arrow_right", -0.5f, 0}, {kMarine, 0.5f, 0, kOurs}, {kMarine, 1.5f, 0, kOurs},
};

// Our figure is listed after the enemy's headquarters in order to stand on it. The capturing badge
// sits 0.35 columns right of the building and 0.6 rows up, the same offset as in kCapture.
constexpr Prop kWin[] = {
    {"features/terran_city_2_0", -1, 1, kOurs}, {kMarine, -1, 1, kOurs}, {"badges/heal", -0.6f, 1.4f},
    {"features/terran_hq", 0.5f, 0, kTheirs}, {kMarine, 0.5f, 0, kOurs}, {"badges/capturing", 0.85f, 0.6f},
    {"features/crater_1", 0, -1},
};

// The roads come first, under the vehicle. The figure on the hill is raised by 0.12 of a row
// against the hill itself.
constexpr Prop kTerrain[] = {
    {"ground/road_3", -1, -1}, {"ground/road_3", 0, -1}, {"ground/road_3", 1, -1}, {"features/mountain_1", 0, 1},
    {"features/hill_grassland", -1.5f, 0}, {"Terran_InfantryAT.A", -1.5f, 0.12f, kOurs},
    {"features/forest_0", 1.5f, 0}, {kMarine, 1.5f, 0, kOurs, -1}, {"Terran_APC.A", 0, -1, kOurs},
};

// Each row is one pairing: our unit on the left, an arrow, and the mirrored enemy on the right.
constexpr Prop kClasses[] = {
    {"Terran_MechSAM.A", -1, 1, kOurs}, {"icons/arrow_right", 0, 1}, {"Terran_Chopper.A", 1, 0.7f, kTheirs, -1},
    {"Terran_InfantryAT.A", -1.5f, 0, kOurs}, {"icons/arrow_right", -0.5f, 0}, {"Terran_Tank.A", 0.5f, 0, kTheirs, -1},
    {kMarine, -1, -1, kOurs}, {"icons/arrow_right", 0, -1}, {kMarine, 1, -1, kTheirs, -1},
};

// Four road pieces fill the middle row and come first, so that the marker, both units and the
// button lie on top of them.
constexpr Prop kTransport[] = {
    {"ground/road_3", -1.5f, 0}, {"ground/road_3", -0.5f, 0}, {"ground/road_3", 0.5f, 0}, {"ground/road_3", 1.5f, 0},
    {"features/forest_2", -1, 1}, {"markers/selection", -1.5f, 0, theme::kAccent}, {kMarine, -1.5f, 0, kOurs},
    {"Terran_APC.A", -0.5f, 0, kOurs}, {kPlate, 0.5f, 0, kWhite, 1.5f}, {"icons/enter_ground", 0.5f, 0, kWhite, 0.8f},
};

// clang-format on

constexpr TutorialPage kFirst[] = {{"lessonCamera", kLookAround},
                                   {"lessonMove", kMove, "lessonMoveSpent"},
                                   {"lessonSwitch", kSwitch},
                                   {"lessonAttack", kAttack},
                                   {"lessonEndTurn", kEndTurn}};
// The order here is the order of the pages. These pages leave the caution empty, and the tutorial
// window then adds no line for it.
constexpr TutorialPage kSecond[] = {
    {"lessonCapture", kCapture}, {"lessonIncome", kIncome}, {"lessonRecruit", kRecruit}, {"lessonWin", kWin}};
constexpr TutorialPage kThird[] = {
    {"lessonTerrain", kTerrain}, {"lessonClasses", kClasses}, {"lessonTransport", kTransport}};
// The position is the tutorial's number: 0 has five pages, 1 has four and 2 has three.
constexpr std::span<const TutorialPage> kPages[] = {kFirst, kSecond, kThird};

}  // namespace

// The number must be 0, 1 or 2, the indices of kPages.
std::span<const TutorialPage> PagesOfTutorial(size_t tutorial) { return kPages[tutorial]; }
