/*
 * Shows the chosen text on a button and opens a list of the others over the canvas. Open builds a
 * blocker, a panel and one row button per option; a click on a row leads to Pick, a press
 * elsewhere to Close. popup_ tells whether the list is open. SetValue keeps the number and the
 * label in step, and only Pick calls onChange.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/scroll_list.h"

namespace ui {

namespace {

constexpr float kArrowSize = 28;
constexpr float kPopupPadding = 8;
constexpr float kVisibleRows = 9.5f;  // the half row tells that there is more

// Shuts the list when anything else is pressed, and keeps that press from what lies behind.
class Blocker final : public Element {
public:
    Blocker(SceneObject& object, const Slot& slot, Dropdown& owner) : Element(object, slot), owner_(owner) {
        takesPointer = true;
    }

    void OnPointer(const PointerEvent& event) override {
        if (event.type == PointerEvent::Type::Down) owner_.Close();
    }

private:
    Dropdown& owner_;
};

// Under the control when there is room, else over it, and on the canvas in any case.
Vec2 PopupCorner(const Rect& control, Vec2 size, const Rect& canvas) {
    // Y grows upwards and the result is the popup's top left. For a control from -400 to -360, a
    // height of 200 and a canvas bottom of -530, the list would end at -600, so its top goes to
    // -160.
    const float top = control.min.y - size.y >= canvas.min.y ? control.min.y : control.max.y + size.y;
    // The left and top edges of the canvas win when the popup is larger than the canvas.
    return {std::max(canvas.min.x, std::min(control.min.x, canvas.max.x - size.x)), std::min(top, canvas.max.y)};
}

}  // namespace

Dropdown::Dropdown(SceneObject& object, const Slot& slot, std::vector<std::string> options,
                   std::function<void(int)> onChange)
    : Button(object, slot, {}, [this] { Open(); }),
      onChange(std::move(onChange)),
      label_(AddChild<Text>("Label", {.grow = 1}, canvas.skin.text.OneLine())) {
    look = canvas.skin.dropdown;
    EditLayout().flow = Flow::Row;
    EditLayout().padding = {canvas.skin.padding, 0};
    // Added after the label, whose grow of 1 pushes the arrow to the far end of the row.
    AddChild<Image>("Arrow", {.width = kArrowSize, .height = kArrowSize}, canvas.skin.dropArrow);
    SetOptions(std::move(options));
}

void Dropdown::SetValue(int row) {
    // The order of the bounds matters for an empty list: the upper one gives -1 and the lower one
    // lifts it to 0.
    value_ = std::max(0, std::min(row, static_cast<int>(options_.size()) - 1));
    label_.SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    if (options == options_) return;
    // The open rows carry numbers into the old options, so they must go before the options change.
    Close();
    options_ = std::move(options);
    // The row number is kept, not its text: row 4 becomes 2 when only three options remain.
    SetValue(value_);
}

void Dropdown::Close() {
    // popup_ is cleared before the destruction, so a Close called meanwhile finds nothing to do.
    if (popup_) std::exchange(popup_, nullptr)->object.Destroy();
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Close();
}

void Dropdown::Open() {
    if (popup_ || options_.empty()) return;
    const Skin& skin = canvas.skin;
    const Rect onScreen = ScreenRect();
    // The list is a child of the canvas, so the control's rectangle is turned from pixels into
    // canvas units.
    const Rect control{canvas.ScreenToLocal(onScreen.min), canvas.ScreenToLocal(onScreen.max)};

    popup_ = &canvas.AddChild("DropdownList", {.anchor = Anchor::Fill});
    popup_->AddChild<Blocker>("Blocker", {.anchor = Anchor::Fill}, *this);
    const Layout frame{
        .anchor = Anchor::Centre, .pivot = Vec2{0, 1}, .minWidth = control.Size().x, .padding = kPopupPadding};
    Image& panel = popup_->AddChild<Image>("Panel", frame, skin.popup, ImageMode::Stretch);
    // Without this, a press on the panel's padding would reach the blocker behind and shut the
    // list.
    panel.takesPointer = true;
    ScrollList& list = panel.AddChild<ScrollList>("Rows", {.maxHeight = skin.rowHeight * kVisibleRows});
    for (int row = 0; row < static_cast<int>(options_.size()); ++row) {
        Button& button =
            list.content.AddChild<Button>(object.name + ":" + std::to_string(row),
                                          {.height = skin.rowHeight, .flow = Flow::Row, .padding = {skin.padding, 0}},
                                          skin.popupRow, [this, row] { Pick(row); });
        button.AddChild<Text>("Label", {}, skin.text.OneLine().Colored(row == value_ ? skin.accent : skin.text.color),
                              options_[row]);
    }
    list.ScrollIntoView(*list.content.Children()[value_]);
    // Size lays out the new rows first, so the height is known when the side is chosen. The panel
    // is anchored at the canvas's origin with its pivot at its top left, so the corner serves as
    // its position.
    panel.object.SetLocalPosition(PopupCorner(control, panel.Size(), canvas.LocalRect()));
}

void Dropdown::Pick(int row) {
    Close();
    if (row == value_) return;
    // Set before the handler runs, so that Value already gives the new row there.
    SetValue(row);
    Notify(onChange, value_);
}

}  // namespace ui
