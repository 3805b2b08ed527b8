// Saves the board under a typed or picked name. A save that is refused writes nothing, and the panel stays to say why.
#pragma once

#include "editor/map_file_dialog.h"

class GameManager;

// The key of the text that says why a map cannot have this name; null when it can.
const char* FaultOfMapName(std::string_view name);

class SavePanel : public MapFileDialog {
public:
    SavePanel(GameManager& manager, std::function<void()> onClose, std::function<void(const std::string&)> onSaved);

    void RefreshAfterPressSaveMap() { ListAndShow(); }
    void PressMapInfoSaveAs(int indexToSave);
    void PressSave();

    const std::string& GetSaveFileName() const { return saveFileName; }  // of the last save

private:
    const char* TrySave(const std::string& name) const;  // the key of the reason why not, or null

    GameManager& manager_;
    std::function<void(const std::string&)> onSaved_;  // with the name, once the file is written
    ui::InputField& saveGameInputer;
    std::string saveFileName;
};
