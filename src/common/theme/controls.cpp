/*
 * Builds the theme's buttons, toggles, sliders, dropdowns, fields and lists. A factory first fills
 * the gaps in the caller's layout, through AsRow, AsControl or Default, then adds the control to
 * the parent and returns a reference to it. Sizes the caller has set win over the theme's, while
 * the flow of rows and icon buttons is fixed here. Labels follow the language through Translate,
 * and the texts of a localized dropdown through OnLanguageChange.
 */
#include "common/theme/controls.h"

#include "common/localization.h"
#include "common/theme/defaults.h"
#include "common/theme/panels.h"
#include "common/translation.h"
#include "common/widgets/press_feedback.h"

namespace theme {

namespace {

using ui::Anchor;

constexpr float kControlWidth = 240;
// Measured from the middle of the track: with a track 120 wide and a knob 48 wide, 60 - 32 - 24
// leaves 4 at the end, as much as the track's height of 56 leaves above and below.
constexpr float kKnobTravel = 32;
constexpr Color kTrackOff{0.18f, 0.23f, 0.3f};
constexpr Color kKnobOff{0.52f, 0.58f, 0.66f};

ui::Layout AsRow(ui::Layout layout, float height, float sidePadding) {
    layout.flow = ui::Flow::Row;
    Default(layout.height, height);
    Default(layout.padding, {sidePadding, 0});
    Default(layout.gap, kGap);
    return layout;
}

ui::Layout AsControl(ui::Layout layout) {
    Default(layout.height, kRowHeight);
    // A width or a share of the free space from the caller settles the size; only a control with
    // neither gets the minimum, so that it does not shrink to its content.
    if (layout.width == ui::kFit && layout.grow == 0) Default(layout.minWidth, kControlWidth);
    return layout;
}

ui::ButtonLook PlainLook(const ui::Element& parent) { return parent.canvas.skin.dropdown; }

Button& Raised(ui::Element& parent, std::string name, const ui::ButtonLook& look, const Face& face, Color ink,
               Action onClick, ui::Layout layout) {
    if (layout.justify == ui::Align::Auto) layout.justify = ui::Align::Centre;
    Button& button =
        parent.AddChild<Button>(std::move(name), layout, look, face, kValue.Colored(ink), std::move(onClick));
    button.object.Add<OnlyButton>();
    return button;
}

ui::Image& ToggleBox(ui::Element& parent, Toggle::Kind kind) {
    if (kind == Toggle::Kind::Switch)
        return Plate(parent, "skin/switch_track", {.width = 120, .height = 56, .flow = ui::Flow::Stack});
    return Plate(parent, "skin/field", {.width = 48, .height = 48, .flow = ui::Flow::Stack});
}

}  // namespace

// mark, icon and label exist in every button, hidden where not wanted, so a factory can switch
// them on or off afterwards, as IconButton does.
Button::Button(SceneObject& object, const ui::Slot& slot, const ui::ButtonLook& look, const Face& face,
               const ui::TextLook& textLook, Action onClick)
    : ui::Button(object, slot, look, std::move(onClick)),
      mark(Plate(*this, "skin/selected", {.anchor = Anchor::Fill})),
      icon(Icon(*this, face.sprite, kIconSize, textLook.color)),
      label(Label(*this, "Label", textLook)) {
    mark.SetActive(false);
    icon.SetActive(!face.sprite.empty());
    if (!face.key.empty()) Translate(label, face.key);
}

Button& PlainButton(ui::Element& parent, std::string name, const Face& face, Action onClick, ui::Layout layout) {
    return Raised(parent, std::move(name), PlainLook(parent), face, kInk, std::move(onClick),
                  AsRow(layout, kButtonHeight, kPad));
}

Button& PrimaryButton(ui::Element& parent, std::string name, const Face& face, Action onClick, ui::Layout layout) {
    return Raised(parent, std::move(name), LookOf(parent.object.scene, "skin/primary"), face, kInkOnAccent,
                  std::move(onClick), AsRow(layout, kButtonHeight, kPad));
}

Button& IconButton(ui::Element& parent, std::string name, std::string_view sprite, Action onClick, ui::Layout layout) {
    layout.flow = ui::Flow::Stack;
    // Height is settled before width, each from the other: a width of 64 alone gives 64 by 64, a
    // height of 40 alone gives 40 by 40, and neither gives kButtonHeight both ways.
    Default(layout.height, layout.width > 0 ? layout.width : kButtonHeight);
    Default(layout.width, layout.height);
    Default(layout.padding, kGap);
    Button& button =
        Raised(parent, std::move(name), PlainLook(parent), {"", sprite}, kWhite, std::move(onClick), layout);
    // Replaces the fixed icon size, so the icon fills the button up to its padding.
    button.icon.EditLayout() = {.anchor = Anchor::Fill, .margin = layout.padding};
    button.icon.SetActive(true);
    button.label.SetActive(false);
    return button;
}

Button& ListRow(ui::Element& parent, std::string name, const Face& face, Action onClick, ui::Layout layout) {
    Button& row =
        parent.AddChild<Button>(std::move(name), AsRow(layout, kRowHeight, kGap),
                                LookOf(parent.object.scene, "skin/row"), face, kBody.OneLine(), std::move(onClick));
    // The label takes the free space, so what is added after it lands at the far end of the row.
    row.label.EditLayout().grow = 1;
    return row;
}

Button& Card(ui::Element& parent, std::string name, Action onClick, ui::Layout layout) {
    Default(layout.padding, kGap);
    Default(layout.gap, kTight);
    Button& card =
        parent.AddChild<Button>(std::move(name), layout, PlainLook(parent), Face{}, kValue, std::move(onClick));
    // The empty Face has already hidden the icon, so the card starts out bare for the caller to
    // fill.
    card.label.SetActive(false);
    return card;
}

Toggle::Toggle(SceneObject& object, const ui::Slot& slot, Kind kind, const Face& face,
               std::function<void(bool)> onChange)
    : Button(object, slot, LookOf(object.scene, "skin/row"), face, kBody.OneLine(),
             [this, onChange] {
                 // The state turns over before onChange is told, so a handler that reads the
                 // toggle finds the new value.
                 SetOn(!on_);
                 Notify(onChange, on_);
             }),
      box(ToggleBox(*this, kind)),
      tick(kind == Kind::CheckBox ? &Icon(box, "icons/check", 32, kAccent) : nullptr),
      knob(kind == Kind::Switch ? &Icon(box, "skin/knob", 48) : nullptr) {
    label.EditLayout().grow = 1;
    SetOn(false);
}

// Changes only the state and the looks. onChange runs on a press alone, so code can bring a toggle
// in line with an option without setting off its handler.
void Toggle::SetOn(bool on) {
    on_ = on;
    if (tick) tick->SetActive(on);
    // A check box has no knob and is done here; its box keeps its colour.
    if (!knob) return;
    box.paint.color = on ? kAccent : kTrackOff;
    knob->paint.color = on ? kWhite : kKnobOff;
    knob->object.SetLocalPosition({on ? kKnobTravel : -kKnobTravel, 0});
}

Toggle& Switch(ui::Element& parent, std::string name, const Face& face, std::function<void(bool)> onChange,
               ui::Layout layout) {
    return parent.AddChild<Toggle>(std::move(name), AsRow(layout, kButtonHeight, kGap), Toggle::Kind::Switch, face,
                                   std::move(onChange));
}

Toggle& CheckBox(ui::Element& parent, std::string name, const Face& face, std::function<void(bool)> onChange,
                 ui::Layout layout) {
    return parent.AddChild<Toggle>(std::move(name), AsRow(layout, kRowHeight, kGap), Toggle::Kind::CheckBox, face,
                                   std::move(onChange));
}

ui::Slider& Slider(ui::Element& parent, std::string name, std::function<void(float)> onChange, ui::Layout layout) {
    // Must come before AsControl, which would otherwise fill in kRowHeight.
    Default(layout.height, kButtonHeight);
    return parent.AddChild<ui::Slider>(std::move(name), AsControl(layout), std::move(onChange));
}

ui::Dropdown& Dropdown(ui::Element& parent, std::string name, std::vector<std::string> texts,
                       std::function<void(int)> onChange, ui::Layout layout) {
    return parent.AddChild<ui::Dropdown>(std::move(name), AsControl(layout), std::move(texts), std::move(onChange));
}

ui::Dropdown& LocalizedDropdown(ui::Element& parent, std::string name, std::vector<std::string> keys,
                                std::function<void(int)> onChange, ui::Layout layout) {
    ui::Dropdown& dropdown = Dropdown(parent, std::move(name), {}, std::move(onChange), layout);
    // Both captures serve later calls: the keys are copied because fill outlives this function,
    // while dropdown refers to the element itself.
    const auto fill = [&dropdown, keys] {
        std::vector<std::string> texts;
        for (const std::string& key : keys) texts.push_back(Localized(key));
        dropdown.SetOptions(std::move(texts));
    };
    // The dropdown was made empty, so the first fill is done by hand.
    fill();
    OnLanguageChange(dropdown, fill);
    return dropdown;
}

ui::InputField& Field(ui::Element& parent, std::string name, std::string placeholderKey,
                      ui::InputField::Handler onChange, ui::Layout layout) {
    auto& field = parent.AddChild<ui::InputField>(std::move(name), AsControl(layout), std::move(onChange));
    // Without a key the placeholder is left as the input field made it.
    if (!placeholderKey.empty()) Translate(field.placeholder, std::move(placeholderKey));
    return field;
}

ui::ScrollList& ScrollList(ui::Element& parent, std::string name, ui::Layout layout) {
    Default(layout.gap, kTight);
    return parent.AddChild<ui::ScrollList>(std::move(name), layout);
}

}  // namespace theme
