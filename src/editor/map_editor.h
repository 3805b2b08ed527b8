// The map editor, tagged "mapeditor": it joins the palette, the brush, the property panels and the file panels to the
// board. It starts with no board, and a click on a cell does nothing until a tool or a unit has been picked.
#pragma once

#include "editor/brush.h"
#include "editor/load_panel.h"
#include "editor/palette.h"
#include "editor/properties.h"
#include "editor/save_panel.h"

class MapEditor final : public Component {
public:
    MapEditor(SceneObject& object, GameManager& manager);

    void PressGenerateMap();
    void PressSelectedTypeOfTileToDraw(Tool value);
    void PressSelectUnitToDraw(UnitId value);
    void AfterClickWhileOnMapEditor(HexPoint point);

    // Each opens its panel, or closes it when it is open.
    void PressSaveMap();
    void PressLoadMap();
    void CloseAllPanels();
    void ClosePanelsSaveAndLoad();

    const std::string& GetSaveFileName() const { return savePanel_.GetSaveFileName(); }
    const char* GetSettingsFile() const;

private:
    void BuildToolbar();
    void OnPick(Pick pick);
    void OnNewBoard();
    void ShowSaved(const std::string& name);
    FrameRoutine PresentBoard();

    GameManager& manager_;
    MapGenerator& generator_;
    Pick typeOfTileToDraw;
    Brush brush_;
    ui::Element& welcome_;
    Palette palette_;
    Properties properties_;
    SavePanel savePanel_;
    LoadPanel loadPanel_;
    ui::InputField* sizeOfTheMapInputer = nullptr;
    ui::Element* savedNote_ = nullptr;
    ui::Text* savedText_ = nullptr;
};
