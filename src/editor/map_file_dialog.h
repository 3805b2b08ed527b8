// What the save and the load panel share: a window with the list of "Maps/", and a line that explains a refusal.
#pragma once

#include "common/theme.h"

class MapFileDialog {
public:
    bool IsShown() const { return dialog_.IsShown(); }
    void Hide() { dialog_.SetActive(false); }

protected:
    struct Names {
        std::string panel, titleKey, content, entry;  // entry i is named "<entry>:<i>"
    };

    MapFileDialog(ui::Element& parent, const Names& names, std::function<void(int)> onPick,
                  std::function<void()> onClose);

    void ListAndShow();  // with no entry marked and no refusal
    void Mark(int index);
    void Explain(std::string key);

    theme::Dialog& dialog_;
    std::vector<std::string> mapsSavedFiles;

private:
    const std::string entryName_;
    std::function<void(int)> onPick_;
    ui::ScrollList& list_;
    ui::Text& noMaps_;
    ui::Text& refusal_;
    std::vector<theme::Button*> entries_;  // kept and used again
};
