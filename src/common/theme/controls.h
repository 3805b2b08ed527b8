// The parts of the theme that are pressed. common/theme.h explains the arguments.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace theme {

using Action = std::function<void()>;

// What a button shows: "key" or {"key", "icons/name"}. With an empty key, code fills the label.
struct Face {
    Face(const char* key = "", std::string_view sprite = {}) : key(key), sprite(sprite) {}
    Face(std::string key, std::string_view sprite = {}) : key(std::move(key)), sprite(sprite) {}

    std::string key;
    std::string sprite;
};

// More children may be added; they follow the label.
class Button : public ui::Button {
public:
    Button(SceneObject& object, const ui::Slot& slot, const ui::ButtonLook& look, const Face& face,
           const ui::TextLook& textLook, Action onClick);

    void SetSelected(bool selected) { mark.SetActive(selected); }
    bool IsSelected() const { return mark.object.IsActiveSelf(); }

    ui::Image& mark;  // the amber selection frame
    ui::Image& icon;  // hidden when the face has no sprite
    ui::Text& label;
};

Button& PlainButton(ui::Element& parent, std::string name, const Face& face, Action onClick, ui::Layout layout = {});
Button& PrimaryButton(ui::Element& parent, std::string name, const Face& face, Action onClick, ui::Layout layout = {});

// A square that its sprite fills, less the padding.
Button& IconButton(ui::Element& parent, std::string name, std::string_view sprite, Action onClick,
                   ui::Layout layout = {});

// Quieter and lower than a button, with a label that grows from the left.
Button& ListRow(ui::Element& parent, std::string name, const Face& face, Action onClick, ui::Layout layout = {});

// A button with an empty face and the flow of its layout, to be filled like a panel.
Button& Card(ui::Element& parent, std::string name, Action onClick, ui::Layout layout = {});

// A row that flips when it is pressed, and then tells its handler. A switch reads as on a phone: on, its knob sits to
// the right on a lit track; off, to the left on a dim one. A check box shows its tick when on.
class Toggle final : public Button {
public:
    enum class Kind { Switch, CheckBox };

    Toggle(SceneObject& object, const ui::Slot& slot, Kind kind, const Face& face, std::function<void(bool)> onChange);

    bool IsOn() const { return on_; }
    void SetOn(bool on);

    ui::Image& box;         // the track of a switch
    ui::Image* const tick;  // of a check box
    ui::Image* const knob;  // of a switch

private:
    bool on_ = false;
};

Toggle& Switch(ui::Element& parent, std::string name, const Face& face, std::function<void(bool)> onChange,
               ui::Layout layout = {});
Toggle& CheckBox(ui::Element& parent, std::string name, const Face& face, std::function<void(bool)> onChange,
                 ui::Layout layout = {});

ui::Slider& Slider(ui::Element& parent, std::string name, std::function<void(float)> onChange, ui::Layout layout = {});

// With texts as they stand, such as numbers, or with keys.
ui::Dropdown& Dropdown(ui::Element& parent, std::string name, std::vector<std::string> texts,
                       std::function<void(int)> onChange = {}, ui::Layout layout = {});
ui::Dropdown& LocalizedDropdown(ui::Element& parent, std::string name, std::vector<std::string> keys,
                                std::function<void(int)> onChange = {}, ui::Layout layout = {});

// The key of the placeholder may be empty.
ui::InputField& Field(ui::Element& parent, std::string name, std::string placeholderKey,
                      ui::InputField::Handler onChange = {}, ui::Layout layout = {});

ui::ScrollList& ScrollList(ui::Element& parent, std::string name, ui::Layout layout);

}  // namespace theme
