/*
 * Checks a map's name and saves the board under it. Picking a listed map only copies its name into
 * the field, and PressSave does the work through TrySave, whose result is null on success or the
 * key of a reason. On a refusal the panel stays open with that reason.
 */
#include "editor/save_panel.h"

#include "board/map_generator.h"
#include "game/game_manager.h"

namespace {

constexpr const char* kDefaultName = "Map1";

// A file name may have 255 bytes, and the name gets ".txt" and, while it is being written, a temporary ending.
constexpr size_t kLongestFileName = 255;
// Leaves 235 bytes for the name: ".txt" takes 4 of the 20, and 16 remain for the temporary ending.
constexpr size_t kLongestName = kLongestFileName - 20;

bool IsControlAt(std::string_view text, size_t at) {
    // Reading past the end gives 0xFF, so a lone 0xC2 at the end does not count as a control
    // character. The cast keeps bytes from 0x80 up from turning negative and passing as less than
    // 0x20.
    const auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0xFF; };
    return byte(at) < 0x20 || byte(at) == 0x7F || (byte(at) == 0xC2 && byte(at + 1) < 0xA0);  // U+0080 to U+009F
}

// Keeps the camera's keys still for as long as its field has the keyboard.
class NameEditingFlag final : public Component {
public:
    NameEditingFlag(SceneObject& object, bool& isNameEditing) : Component(object), isNameEditing_(isNameEditing) {}

    void IsEditingName() { isNameEditing_ = true; }
    void IsDoneEditingName() { isNameEditing_ = false; }

    void OnPointer(const PointerEvent& event) override {
        if (event.type == PointerEvent::Type::Select) IsEditingName();
        if (event.type == PointerEvent::Type::Deselect) IsDoneEditingName();
    }
    // Hiding the panel also ends the editing; otherwise the flag could stay set and keep the
    // camera's keys still.
    void OnDisable() override { IsDoneEditingName(); }

private:
    bool& isNameEditing_;
};

}  // namespace

// A dot would give the file a second ending, and listing the folder deletes such files; a slash would write outside it.
const char* FaultOfMapName(std::string_view name) {
    if (name.find_first_of("./\\") != name.npos) return "editorBadName";
    for (size_t at = 0; at < name.size(); ++at) {
        if (IsControlAt(name, at)) return "editorBadName";
    }
    // Counts bytes, not characters: 235 pass and 236 do not, so a name with accents reaches the
    // limit with fewer letters.
    return name.size() > kLongestName ? "editorLongName" : nullptr;
}

SavePanel::SavePanel(GameManager& manager, std::function<void()> onClose,
                     std::function<void(const std::string&)> onSaved)
    : MapFileDialog(
          manager.panelLayer, {"SaveMapPanel", "editorSaveTitle", "SaveMapsContent", "PressMapInfoSaveAs"},
          [this](int index) { PressMapInfoSaveAs(index); }, std::move(onClose)),
      manager_(manager),
      onSaved_(std::move(onSaved)),
      saveGameInputer(theme::Field(dialog_.Footer(), "saveGameInputer", "editorMapName",
                                   [this](const std::string&) { Mark(-1); },
                                   {.height = theme::kButtonHeight, .grow = 1})) {
    // More than a name may have, so a name that is too long can be typed and is then refused with
    // a reason by TrySave.
    saveGameInputer.characterLimit = kLongestFileName;
    saveGameInputer.object.Add<NameEditingFlag>(manager.isNameEditing);
    theme::PrimaryButton(dialog_.Footer(), "PressSave", {"editorSave", "icons/save"}, [this] { PressSave(); },
                         {.width = 230});
}

void SavePanel::PressMapInfoSaveAs(int indexToSave) {
    saveGameInputer.SetText(MapNameOf(mapsSavedFiles[static_cast<size_t>(indexToSave)]));
    // Marking comes last, so that a Mark(-1) from the field's change handler cannot undo it.
    Mark(indexToSave);
}

void SavePanel::PressSave() {
    const std::string name = saveGameInputer.GetText().empty() ? kDefaultName : saveGameInputer.GetText();
    if (const char* reason = TrySave(name)) {
        manager_.sounds.Play(Sound::notAvailableSound);
        return Explain(reason);
    }
    // Set only after a successful save, so a refused one leaves the last saved name in place. The
    // panel is hidden before the callback runs.
    saveFileName = name;
    Hide();
    if (onSaved_) onSaved_(name);
}

const char* SavePanel::TrySave(const std::string& name) const {
    const MapGenerator& generator = manager_.generator;
    // The board is checked first, then the name, and the file is written only when both pass.
    if (generator.cells.empty() || !generator.canChangeMap) return "editorNoBoard";
    if (const char* fault = FaultOfMapName(name)) return fault;
    return generator.mapFile.SaveMapInFile(name) ? nullptr : "editorWriteFailed";
}
