// The editor's tools, by the numbers that their buttons carry.
#pragma once

enum class Tool {
    Select = 0,
    AddCell,
    RemoveCell,
    AllGround,
    AllWater,
    Erase,
    Grassland,
    Desert,
    Fallout,
    Hill,
    Forest = 10,
    Mountain,
    Water,
    Road,
    TerranBase,
    TerranCity,
    BugBase,
    BugCity,
    MineralDeposit,
    Spawner,
    StartPosition = 20,
    RemoveStartPosition,
    RemoveUnit,
    WallNorthWest,  // the walls are in the order of WallSide
    WallNorthEast,
    WallEast,
    WallSouthEast,
    WallSouthWest,
    WallWest,
};
