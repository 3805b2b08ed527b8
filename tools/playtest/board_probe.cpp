/*
 * Copies the state of a running board into plain values for the driver and brings the camera to a
 * cell on request. Both functions reach the game through the GameManager on the object tagged
 * "manager", and give nothing in a scene without one. Reading leaves the game as it is, while
 * centring moves the camera.
 */
#include "playtest/board_probe.h"

#include "board/map_generator.h"
#include "game/camera/camera_rts.h"
#include "game/game_manager.h"
#include "game/hud/hud.h"

namespace {

GameManager* FindManager(const Scene& scene) {
    const SceneObject* tagged = scene.FindWithTag("manager");
    return tagged ? tagged->Get<GameManager>() : nullptr;
}

std::vector<BoardState::Cell> CellsOf(const PointList& points) {
    std::vector<BoardState::Cell> cells;
    for (const HexPoint point : points) cells.push_back({point.x, point.y});
    return cells;
}

}  // namespace

std::optional<BoardState> ReadBoardState(Scene& scene) {
    const GameManager* manager = FindManager(scene);
    if (!manager) return std::nullopt;
    const MapGenerator& generator = manager->generator;

    // canAct holds only when every condition does: the game has begun, the turn takes actions, End
    // Turn shows, no fader covers the screen and nothing is decided yet.
    BoardState state{
        .turn = generator.turnCounter,
        .player = generator.currentHumanPlayerIndexTurn,
        .canAct = manager->settings.hasStartedTheGame && generator.turns.canDoAnyPlayerAction &&
                  manager->hud.IsEndTurnShown() && !manager->BlackFader.IsShown() && manager->outcome == Outcome::None,
        .moveCells = CellsOf(generator.ranges.pointsOfPossibleMove),
        .targetCells = CellsOf(generator.ranges.pointsOfPossibleTargets),
    };
    if (manager->outcome != Outcome::None) state.outcome = manager->outcome == Outcome::Victory ? "victory" : "defeat";
    for (const PlayerInfo* player : generator.playersInfo) state.credits.push_back(player->currentCredits);
    for (const UnitCharacter* unit : generator.listOfUnitsCharacters) {
        // The list can also hold units that are not in play, and these are left out.
        if (unit->isUnitGroupActive)
            state.units.push_back({unit->myPoint.x, unit->myPoint.y, unit->GetObjectInSaveFormat()});
    }
    for (const Location* location : generator.listOfLocations)
        state.locations.push_back(location->GetObjectInSaveFormat());
    return state;
}

std::optional<Vec2> CentreCameraOnCell(Scene& scene, int x, int y) {
    GameManager* manager = FindManager(scene);
    // The driver may send any whole number, so both coordinates are held strictly within the map's
    // greatest width before the grid is asked.
    const auto isNear = [](int coordinate) { return coordinate > -kMaxMapWidth && coordinate < kMaxMapWidth; };
    if (!manager || !isNear(x) || !isNear(y) || !manager->generator.grid.Contains({x, y})) return std::nullopt;
    const Vec2 middle = manager->generator.Cell({x, y}).Position() + kTopFace;
    manager->camera.JumpTo(middle);
    // This is the cell's place in the world, not where the camera ended. The caller must still
    // turn it into a screen position.
    return middle;
}
