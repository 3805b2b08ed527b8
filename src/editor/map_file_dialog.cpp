/*
 * The window is built once and filled again each time it is shown. ListAndShow reads the file
 * names, adds rows where there are too few and hides those left over. A click on a row passes its
 * index to onPick_, and the derived panel uses that index with mapsSavedFiles, so rows and names
 * must keep the same order.
 */
#include "editor/map_file_dialog.h"

#include "board/map_records.h"
#include "platform/platform.h"

using namespace theme;

// list_ is built inside dialog_ and noMaps_ inside list_, so their order of declaration matters.
MapFileDialog::MapFileDialog(ui::Element& parent, const Names& names, std::function<void(int)> onPick,
                             std::function<void()> onClose)
    : dialog_(MakeDialog(parent, names.panel, names.titleKey, {.width = 720, .height = 760})),
      entryName_(names.entry),
      onPick_(std::move(onPick)),
      list_(ScrollList(Inset(dialog_.body, {}, {.height = 200, .grow = 1, .padding = kTight}), names.content,
                       {.height = 100, .grow = 1})),
      noMaps_(Caption(list_.content, "editorNoMaps", kNote.Centred(), {.margin = kPad})),
      refusal_(Label(dialog_.body, names.panel + ".refusal", kBody.Colored(kBad))) {
    dialog_.scrim.SetActive(false);  // the button that opened it also closes it
    dialog_.AddCloseButton("ClosePanelsSaveAndLoad", std::move(onClose));
}

void MapFileDialog::ListAndShow() {
    mapsSavedFiles = ListMapFiles(dialog_.object.scene.platform.data);
    // Rows are added but not destroyed: after five files, a list of three builds nothing and hides
    // two rows.
    while (entries_.size() < mapsSavedFiles.size()) {
        const int index = static_cast<int>(entries_.size());
        // The index is captured by value and stays right for this row, whichever file it shows
        // later. The label is empty until the loop below fills it.
        Button& entry = ListRow(list_.content, entryName_ + ":" + std::to_string(index), {"", "icons/map"},
                                [this, index] { onPick_(index); });
        entry.clipsChildren = true;  // a name may be longer than the row
        entries_.push_back(&entry);
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
        entries_[i]->SetActive(i < mapsSavedFiles.size());
        if (i < mapsSavedFiles.size()) entries_[i]->label.SetText(MapNameOf(mapsSavedFiles[i]));
    }
    noMaps_.SetActive(mapsSavedFiles.empty());
    // No row has the index -1, so this unmarks them all; it also hides an old refusal.
    Mark(-1);
    dialog_.SetActive(true);
}

void MapFileDialog::Mark(int index) {
    for (size_t i = 0; i < entries_.size(); ++i) entries_[i]->SetSelected(static_cast<int>(i) == index);
    refusal_.SetActive(false);
}

void MapFileDialog::Explain(std::string key) {
    Translate(refusal_, std::move(key));
    refusal_.SetActive(true);
}
