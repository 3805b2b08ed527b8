// Spawners bring reinforcements on a schedule, onto their cell whatever stands there.
#pragma once

#include "board/map_marker.h"
#include "units/unit_type.h"

class SpawnerPoint final : public MapMarker {
public:
    SpawnerPoint(SceneObject& object, MapGenerator& generator, const WalkableCell& cell);

    void RefreshSpawner();  // one tick: whenever a human ends his turn
    UnitId GetUnitID_normalized() const;
    void HideSpawner() { object.SetActive(false); }
    std::string GetObjectInSaveFormat() const;

    int unit_spawn_ID = 0;  // an index into kRecruitOrder
    int start_after_x_turns = 1;
    int spawn_every_x_turn = 1;
    int spawn_limit = 1;
    int belongToPlayer = 0;
    int currentSpawnerCounter = 0;
    int currentSpawnTimer = 0;
    bool spawnerIsOver = false;

private:
    void SetSpawner();  // gives it its label

    MapGenerator& generator_;
};

class Spawners : Concern {
public:
    using Concern::Concern;

    SpawnerPoint& Create(const WalkableCell& cell);
    void AddUnitSpawner(HexPoint spawnPoint);  // clears the cell first
    void RemoveSpawnerHere(HexPoint point);
    SpawnerPoint* GetSpawnerWithPoint(HexPoint point) const;
    bool HasSpawnerWithThePoint(HexPoint point) const { return GetSpawnerWithPoint(point); }
    void DisableImagesOfAllSpawners();

    void Advance();
    bool AreAllOver() const;
};
