// The owner of the board and of the match played on it. It holds the shared state; each concern is a small class of
// its own: generator.sight.SetLineOfSightForThisLocation(hq).
#pragma once

#include "board/board_builder.h"
#include "board/board_metrics.h"
#include "board/board_sprites.h"
#include "board/location.h"
#include "board/locations.h"
#include "board/map_file.h"
#include "board/match_host.h"
#include "board/match_settings.h"
#include "board/roads.h"
#include "board/spawners.h"
#include "board/start_positions.h"
#include "board/transport_queries.h"
#include "board/unit_queries.h"
#include "board/walkable_cell.h"
#include "common/sounds.h"
#include "platform/dice.h"
#include "platform/hex/hex_grid.h"
#include "rules/abilities.h"
#include "rules/access.h"
#include "rules/action_menu.h"
#include "rules/cpu/cpu_queries.h"
#include "rules/effect_pools.h"
#include "rules/players.h"
#include "rules/prices.h"
#include "rules/ranges.h"
#include "rules/selection.h"
#include "rules/sight.h"
#include "rules/targets.h"
#include "rules/turn_cycle.h"
#include "units/unit_character.h"
#include "units/unit_pool.h"

class MapGenerator final : public Component {
public:
    MapGenerator(SceneObject& object, MatchHost& host, const MatchSettings& settings, const Options& options,
                 Sounds& sounds);

    // Hands the finished board to the players in playersInfo. typedNames are the humans' names, by slot.
    void BeginMatch(const std::vector<std::string>& typedNames);

    // Stops whatever is under way and sets selection, modes and turn state afresh. The board stays.
    void StopMatch();

    // The point must be in the grid.
    WalkableCell& Cell(HexPoint point) const { return *cells[grid.IndexOf(point)]; }
    int GetMapWidth() const { return mapWidth; }
    const HexGrid& GetGrid() const { return grid; }
    const HexMap& GetMap() const { return map; }
    const UnitList& GetListOfUnitsCharacters() const { return listOfUnitsCharacters; }
    const std::vector<Location*>& GetListOfLocations() const { return listOfLocations; }
    const std::vector<int>& GetAllEndPointsNumbers() const { return allEndPointsLocationNumbers; }
    const auto& GetForestsSprites() const { return sprites.forestSprites; }

    MatchHost& host;
    const MatchSettings& settings;
    const Options& options;
    Sounds& sounds;
    Dice& dice;
    Dice& cosmeticDice;
    const Prices prices{};
    const BoardSprites sprites;

    // The board. All that stands on it is under root, and the match's routines run on root: both go with it.
    SceneObject* root;
    int mapWidth = 0;
    HexGrid grid;
    HexMap map{kCellSize};
    Vec2 characterVecCompensator;
    std::vector<WalkableCell*> cells;  // by numberInGrid
    UnitList listOfUnitsCharacters;    // the dead too, until they are used again
    std::vector<Location*> listOfLocations;
    std::vector<SpawnerPoint*> listOfUnitSpawners;
    std::vector<PlayerStartPos*> listOfPlayerStartPos;
    std::vector<WalkableCell*> listOfRoads, listOfRoadsEnds, listOfRivers, listOfRiverEnds;
    std::vector<int> allEndPointsLocationNumbers;
    bool canChangeMap = true;                                          // false exactly while a board is being built
    GroundKind typeOfTerrainSelectedToBeGenerated = GroundKind::None;  // the editor's last ground brush

    // The players, which the set-up rows own. Player n is entry n - 1; 0 is nobody. Empty in the editor.
    std::vector<PlayerInfo*> playersInfo;
    int currentHumanPlayerIndexTurn = 1;  // stays on the last human while CPU players act
    int turnCounter = 1;

    BoardBuilder builder{*this};
    MapFile mapFile{*this};
    Roads roads{*this};
    Locations locations{*this};
    Spawners spawners{*this};
    StartPositions startPositions{*this};
    UnitQueries units{*this};
    TransportQueries transports{*this};
    UnitPool unitPool{*this};
    Players players{*this};
    Access access{*this};
    Sight sight{*this};
    Targets targets{*this};
    Ranges ranges{*this};
    Selection selection{*this};
    ActionMenu actionMenu{*this};
    Abilities abilities{*this};
    EffectPools effects{*this};
    TurnCycle turns{*this};
    CpuQueries cpu{*this};
};
