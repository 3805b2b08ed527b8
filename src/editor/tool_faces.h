// How the palette shows and explains each tool, and in which groups.
#pragma once

#include <span>
#include <string_view>

#include "editor/tool.h"

// One button's picture and texts. An icon has no ground beneath it; a ground tool leaves sprite
// empty and shows beneath alone; a feature such as the forest uses both. The views own no text, so
// they must refer to strings that last, as the literals below do.
struct ToolFace {
    Tool tool;
    std::string_view nameKey, hintKey;
    std::string_view sprite;     // an icon, or a piece of the board
    std::string_view beneath{};  // the ground under such a piece
};

// The span only points at its tools, so the array must outlive the group. The constants below last
// for the whole program.
struct ToolGroup {
    std::string_view titleKey;
    std::span<const ToolFace> tools;
};

namespace tool_faces {

using enum Tool;

inline constexpr std::string_view kGrass = "ground/grassland_0";

// This face and the next have names of their own because both pages show them.
inline constexpr ToolFace kSelect{Select, "toolSelect", "toolSelectHint", "icons/tool_select"};
inline constexpr ToolFace kRemoveUnit{RemoveUnit, "toolRemoveUnit", "toolRemoveUnitHint", "icons/tool_remove_unit"};

inline constexpr ToolFace kCells[] = {
    kSelect,
    {Erase, "toolErase", "toolEraseHint", "icons/tool_erase"},
    {AddCell, "toolAddCell", "toolAddCellHint", "icons/tool_add"},
    {RemoveCell, "toolRemoveCell", "toolRemoveCellHint", "icons/tool_remove"},
    {AllGround, "toolAllGround", "toolWholeBoardHint", "icons/tool_all_ground"},
    {AllWater, "toolAllWater", "toolWholeBoardHint", "icons/tool_all_water"},
};

// The order here is that of the buttons and is free to differ from the enum, since each face
// carries its own Tool: Forest stands before Hill here and after it there.
inline constexpr ToolFace kLandscape[] = {
    {Grassland, "toolGrassland", "toolGroundHint", "", kGrass},
    {Desert, "toolDesert", "toolGroundHint", "", "ground/desert_0"},
    {Fallout, "toolFallout", "toolGroundHint", "", "ground/fallout_0"},
    {Water, "water", "waterDesc", "", "ground/water_0"},
    {Road, "road", "toolRoadHint", "ground/road_3", kGrass},
    {Forest, "forest", "forestDesc", "features/forest_0", kGrass},
    {Hill, "hill", "hillDesc", "features/hill_grassland", kGrass},
    {Mountain, "mountain", "mountainDesc", "features/mountain_0", kGrass},
};

inline constexpr ToolFace kLocations[] = {
    {TerranBase, "terranHQ", "headquartersDesc", "features/terran_hq", kGrass},
    {TerranCity, "terranCity", "cityDesc", "features/terran_city_0_0", kGrass},
    {BugBase, "bugHQ", "headquartersDesc", "features/bug_hq", kGrass},
    {BugCity, "bugCity", "cityDesc", "features/bug_city_0", kGrass},
    {MineralDeposit, "mineralDeposit", "mineralDepositDesc", "features/deposit", kGrass},
};

// The icons are numbered in the order of the wall tools, from WallNorthWest, 23, with icon 0 to
// WallWest, 28, with icon 5. A face moved within the list must keep its own icon.
inline constexpr ToolFace kWalls[] = {
    {WallNorthWest, "toolWallNorthWest", "wallDesc", "icons/tool_wall_0"},
    {WallNorthEast, "toolWallNorthEast", "wallDesc", "icons/tool_wall_1"},
    {WallEast, "toolWallEast", "wallDesc", "icons/tool_wall_2"},
    {WallSouthEast, "toolWallSouthEast", "wallDesc", "icons/tool_wall_3"},
    {WallSouthWest, "toolWallSouthWest", "wallDesc", "icons/tool_wall_4"},
    {WallWest, "toolWallWest", "wallDesc", "icons/tool_wall_5"},
};

inline constexpr ToolFace kDeployment[] = {
    {StartPosition, "toolStart", "toolStartHint", "icons/tool_start"},
    {RemoveStartPosition, "toolRemoveStart", "toolRemoveStartHint", "icons/tool_remove_start"},
    {Spawner, "spawner", "toolSpawnerHint", "icons/tool_spawner"},
    kRemoveUnit,
};

// Together the groups hold each of the 29 tools exactly once. A new Tool needs a face in one of
// them to get a button on this page.
inline constexpr ToolGroup kTerrainPage[] = {
    {"editorCells", kCells}, {"editorLandscape", kLandscape}, {"editorLocations", kLocations},
    {"editorWalls", kWalls}, {"editorSetUp", kDeployment},
};

// A plain list without groups or titles, unlike the terrain page.
inline constexpr ToolFace kUnitsPage[] = {kSelect, kRemoveUnit};

}  // namespace tool_faces
