// The game opened in the map editor, and worked through its buttons.
#pragma once

#include <gmock/gmock.h>

#include "board/map_generator.h"
#include "editor/tool.h"
#include "game/game_manager.h"
#include "support/test_game.h"

// The members manager and generator are bound after the base constructor but before this
// constructor's body, so the scene must already hold the object tagged "manager" when TestGame
// returns; only then does the wait for the button begin.
struct TestEditor : TestGame {
    explicit TestEditor(MemoryFolder folder = {}, Vec2 size = {1920, 1080})
        : TestGame({.scene = "Gameplay", .size = size}, std::move(folder)) {
        WaitFor("PressGenerateMap");
    }

    void Fill(std::string_view field, std::string_view text) {
        Press(field);
        Type(text);
    }
    void Choose(const std::string& dropdown, int row) {
        Press(dropdown);
        // A row is addressed as name, colon, number, so row 2 of "Size" would be pressed as
        // "Size:2".
        Press(dropdown + ":" + std::to_string(row));
    }

    void Generate(std::string_view side = "6") {
        Fill("sizeOfTheMapInputer", side);
        Press("PressGenerateMap");
        AwaitBoard();
    }
    void AwaitBoard() {
        // Returns one frame after canChangeMap becomes true, so callers never go on while a board
        // is still being built.
        WaitUntil([&] { return generator.canChangeMap; });
        RunFrames(1);
    }

    void Use(Tool tool, const PointList& points) {
        Press("PressEditMap");
        // The button's name carries the enumerator's number, so renumbering Tool or UnitId changes
        // which button is pressed.
        Press("PressSelectedTypeOfTileToDraw:" + std::to_string(static_cast<int>(tool)));
        for (const HexPoint point : points) Cell(point.x, point.y);
    }
    void Use(Tool tool, HexPoint point = {}) { Use(tool, PointList{point}); }
    void Place(UnitId unit, HexPoint point = {}) {
        Press("PressAddUnits");
        Press("PressSelectUnitToDraw:" + std::to_string(static_cast<int>(unit)));
        Cell(point.x, point.y);
    }

    void SaveAs(std::string_view name) {
        // The panel can still be open from an earlier save, and is then used as it stands.
        if (!Shows("SaveMapPanel")) Press("PressSaveMap");
        Fill("saveGameInputer", name);
        Press("PressSave");
    }
    void Load(std::string_view name) {
        Press("PressLoadMap");
        Press(name);
        Press("ButtonLoadMap");
        AwaitBoard();
    }

    std::vector<UnitId> UnitIds() const {
        std::vector<UnitId> ids;
        for (const UnitCharacter* unit : generator.listOfUnitsCharacters) ids.push_back(unit->UNIT_ID);
        return ids;
    }

    GameManager& manager = *CurrentScene().FindWithTag("manager")->Get<GameManager>();
    MapGenerator& generator = manager.generator;
};
