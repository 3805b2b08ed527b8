// The buttons of the tools and the units, on two pages. The picked one is framed, and a note below names and explains
// it, or whichever one the pointer rests on.
#pragma once

#include <functional>
#include <variant>

#include "common/theme.h"
#include "editor/tool.h"
#include "units/unit_type.h"

struct ToolFace;

// What a click on the board does: nothing until something has been picked.
using Pick = std::variant<std::monostate, Tool, UnitId>;

class Palette {
public:
    static constexpr float kWidth = 566;

    Palette(ui::Element& parent, std::function<void(Pick)> onPick);

    void PressEditMap() { ShowPage(false); }
    void PressAddUnits() { ShowPage(true); }

    void Highlight(Pick pick);
    void SetPlayerCount(int count);

    ui::Element& MoreButtonsPanel;

private:
    struct Note {
        std::string_view nameKey = "editorPickTool", hintKey = "editorPickToolHint";
    };
    struct Entry {
        Pick pick;
        Note note;
        theme::Button* button;
    };

    void FillTerrainPage();
    void FillUnitsPage();
    void AddTool(ui::Element& grid, const ToolFace& face);
    void AddUnit(ui::Element& grid, const UnitType& type);
    theme::Button& AddEntry(ui::Element& grid, std::string name, Pick pick, Note note, float height);
    void ShowPage(bool units);
    void ShowNote(const Note& note);

    std::function<void(Pick)> onPick_;
    std::vector<Entry> entries_;
    Note pickedNote_;
    int playerCount_ = 0;

    theme::Button *terrainTab_, *unitsTab_;
    ui::Element *EditMapButtonsPanel, *AddUnitsButtonsPanel;
    ui::Text *PlayerCount, *noteName_, *noteHint_;
};
