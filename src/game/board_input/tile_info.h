// The panel that describes a cell while the pointer is held on it.
#pragma once

#include "platform/ui/element.h"

class CellPicture;
class GameManager;
class WalkableCell;
namespace ui {
class Text;
}

class TileInfo {
public:
    explicit TileInfo(GameManager& manager);

    void SetTileInfo(const WalkableCell& cell);  // shows the panel, if the options allow
    // The panel keeps to the top of the screen unless the held cell is up there, where it would hide it.
    void KeepClearOf(bool cellIsHigh);
    bool IsAtTop() const;
    void Hide() { TileInfoPanel.SetActive(false); }

    ui::Element& TileInfoPanel;

private:
    const GameManager& manager_;
    CellPicture* TileInfoTileDisplay;
    ui::Text *TileInfoName, *TileInfoDesc, *TileInfoCoverDisplay, *TileInfoAttackDisplay;
};
