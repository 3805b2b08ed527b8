/*
 * A click on a row stores its index and swaps the hint for the load button, which then builds the
 * map from that file. Success hides the panel and calls onLoad_; failure keeps it open with an
 * explanation. RefreshMapFilesToLoad comes first, as it fills the list that the index points into.
 */
#include "editor/load_panel.h"

#include "board/map_generator.h"
#include "game/game_manager.h"

LoadPanel::LoadPanel(GameManager& manager, std::function<void()> onLoad, std::function<void()> onClose)
    : MapFileDialog(
          manager.panelLayer, {"LoadMapsPanel", "editorLoadTitle", "LoadMapsContent", "PressLoadSavedFile"},
          [this](int index) { PressLoadSavedFile(index); }, std::move(onClose)),
      manager_(manager),
      onLoad_(std::move(onLoad)),
      ButtonLoadMap(theme::PrimaryButton(dialog_.Footer(), "ButtonLoadMap", {"editorLoad", "icons/load"},
                                         [this] { PressLoadMapFromFile(); }, {.grow = 1})),
      pickHint_(theme::Caption(dialog_.Footer(), "editorPickMap", theme::kBody.Colored(theme::kMuted).Centred(),
                               {.grow = 1})) {
    dialog_.Footer().EditLayout().height = theme::kButtonHeight + theme::kPad;  // a pick must not shift the list
}

void LoadPanel::RefreshMapFilesToLoad() {
    // The index of an earlier pick stays stored, but with the button hidden it can't be loaded by
    // a click until a row is picked again.
    ButtonLoadMap.SetActive(false);
    pickHint_.SetActive(true);
    ListAndShow();
}

void LoadPanel::PressLoadSavedFile(int indexToLoad) {
    currentSlotToLoadFileSelected = indexToLoad;
    Mark(indexToLoad);
    ButtonLoadMap.SetActive(true);
    pickHint_.SetActive(false);
}

void LoadPanel::PressLoadMapFromFile() {
    const std::string& file = mapsSavedFiles[static_cast<size_t>(currentSlotToLoadFileSelected)];
    // The row stays marked after a refusal, and the next pick clears the message through Mark.
    if (!manager_.generator.mapFile.BuildLoadGame("Maps/" + file)) return Explain("editorDamagedMap");
    Hide();
    onLoad_();
}
