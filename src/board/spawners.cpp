/*
 * Runs the reinforcement schedule of the spawners and keeps their list in step with the scene.
 * Advance gives a tick to each spawner that is not yet over, and RefreshSpawner decides whether
 * that tick brings a unit. Creating and removing change the list first and restack the cell's
 * labels afterwards, since StackLabels finds its markers through that list.
 */
#include "board/spawners.h"

#include "board/map_generator.h"
#include "board/record.h"
#include "common/translation.h"
#include "platform/render/text_mesh.h"

SpawnerPoint::SpawnerPoint(SceneObject& object, MapGenerator& generator, const WalkableCell& cell)
    : MapMarker(object, cell, "markers/spawner"), generator_(generator) {
    SetSpawner();
}

// The timer also runs before the start turn. With a start at turn 5 and an interval of 2 it is
// long full by then, so the first unit comes on the first tick at turn 5 and the next one two
// ticks later. The saturating sum keeps a long wait from overflowing.
void SpawnerPoint::RefreshSpawner() {
    currentSpawnTimer = SaturatingAdd(currentSpawnTimer, 1);
    if (currentSpawnTimer < spawn_every_x_turn || generator_.turnCounter < start_after_x_turns) return;
    if (currentSpawnerCounter >= spawn_limit) return;
    ++currentSpawnerCounter;
    currentSpawnTimer = 0;
    generator_.unitPool.SpawnUnitReady(GetUnitID_normalized(), myPoint, belongToPlayer);
    if (currentSpawnerCounter >= spawn_limit) spawnerIsOver = true;
}

UnitId SpawnerPoint::GetUnitID_normalized() const {
    // A negative index turns into a huge one in the cast, so it too fails the comparison and gives
    // a marine.
    return static_cast<size_t>(unit_spawn_ID) < kRecruitOrder.size() ? kRecruitOrder[unit_spawn_ID] : UnitId::marine;
}

void SpawnerPoint::SetSpawner() { label.object.Add<TranslateObjectTextMesh>("spawner"); }

// The order of the fields is the file format; ReadMapRecords checks the cell at 0 and the owner at
// 5.
std::string SpawnerPoint::GetObjectInSaveFormat() const {
    return JoinRecord(numberInGrid, unit_spawn_ID, start_after_x_turns, spawn_every_x_turn, spawn_limit, belongToPlayer,
                      currentSpawnerCounter, currentSpawnTimer, spawnerIsOver);
}

SpawnerPoint& Spawners::Create(const WalkableCell& cell) {
    SpawnerPoint& spawner = *generator.listOfUnitSpawners.emplace_back(
        &generator.root->AddChild("Spawner").Add<SpawnerPoint>(generator, cell));
    StackLabels(generator, cell.myPoint);
    return spawner;
}

void Spawners::AddUnitSpawner(HexPoint spawnPoint) {
    generator.Cell(spawnPoint).ResetValues();
    Create(generator.Cell(spawnPoint));
}

void Spawners::RemoveSpawnerHere(HexPoint point) {
    SpawnerPoint* spawner = GetSpawnerWithPoint(point);
    if (!spawner) return;
    std::erase(generator.listOfUnitSpawners, spawner);
    // The selection holds a plain pointer, which would outlive the spawner if it were not cleared
    // before the object is destroyed.
    if (generator.selection.selectedSpawner == spawner) generator.selection.selectedSpawner = nullptr;
    spawner->object.Destroy();
    StackLabels(generator, point);
}

SpawnerPoint* Spawners::GetSpawnerWithPoint(HexPoint point) const {
    return FindMarker(generator.listOfUnitSpawners, point);
}

void Spawners::DisableImagesOfAllSpawners() {
    for (SpawnerPoint* spawner : generator.listOfUnitSpawners) spawner->HideSpawner();
}

void Spawners::Advance() {
    // An empty list counts as all over, so a board without spawners stops here. It also means that
    // the search below runs only on a tick that finishes the last open spawner.
    if (AreAllOver()) return;
    for (SpawnerPoint* spawner : generator.listOfUnitSpawners) {
        if (!spawner->spawnerIsOver) spawner->RefreshSpawner();
    }
    if (AreAllOver()) generator.turns.SearchForEndGame();  // they may have been all that held the victory back
}

bool Spawners::AreAllOver() const {
    return std::ranges::all_of(generator.listOfUnitSpawners, &SpawnerPoint::spawnerIsOver);
}
