// Loads a picked map in place of the board. A map that is refused leaves the board alone, and the panel says so.
#pragma once

#include "editor/map_file_dialog.h"

class GameManager;

class LoadPanel : public MapFileDialog {
public:
    // onLoad is called as soon as the old board is gone, before the frame's end frees it.
    LoadPanel(GameManager& manager, std::function<void()> onLoad, std::function<void()> onClose);

    void RefreshMapFilesToLoad();
    void PressLoadSavedFile(int indexToLoad);
    void PressLoadMapFromFile();

private:
    GameManager& manager_;
    std::function<void()> onLoad_;
    theme::Button& ButtonLoadMap;  // shown once an entry is picked
    ui::Text& pickHint_;           // in its place until then
    int currentSlotToLoadFileSelected = 0;
};
