/*
 * Builds the parts of the interface that show rather than act, from plates, texts and bars to
 * whole dialogs, and the canvas with the skin they share. The image makers fill in the gaps of the
 * caller's layout and end in AddImage, which looks up the sprite and sets the colour. A Dialog
 * splits one layout in two: its frame stacks header, body and a footer made on demand, while the
 * body takes over the flow and spacing that the caller asked for.
 */
#include "common/theme/panels.h"

#include "common/theme/controls.h"
#include "common/theme/defaults.h"
#include "common/translation.h"

namespace theme {

namespace {

using ui::Anchor;
using ui::ImageMode;

constexpr float kHeaderHeight = 96;
constexpr float kShadowReach = 32;
constexpr float kBarHeight = 24;

ui::Image& AddImage(ui::Element& parent, std::string_view sprite, const ui::Layout& layout, ImageMode mode,
                    Color color = kWhite) {
    auto& image = parent.AddChild<ui::Image>({}, layout, SpriteOf(parent.object.scene, sprite), mode);
    image.paint.color = color;
    return image;
}

ui::Image& Box(ui::Element& parent, std::string name, std::string_view sprite, ui::Layout layout, float padding,
               float gap) {
    // The layout is a copy, so the defaults never reach the caller's. They go in before the image
    // is made, because Plate passes the layout on as it is.
    Default(layout.padding, padding);
    Default(layout.gap, gap);
    ui::Image& box = Plate(parent, sprite, layout);
    box.object.name = std::move(name);
    return box;
}

// Belongs to a dialog but covers the screen at any scale of it, and darkens as the dialog grows.
class Scrim final : public ui::Element {
public:
    // The drawing ignores this size and fills the canvas's screen rectangle. The size is the
    // element's own extent, which shrinks with the dialog: at a scale of 0.05 it still spans 5000
    // units.
    static constexpr float kSize = 1e5f;

    Scrim(SceneObject& object, const ui::Slot& slot) : Element(object, slot) { takesPointer = true; }

private:
    void Draw(DrawList& list, float alpha) override {
        // The parent is the dialog, so its scale drives the shade: at full alpha and a scale of
        // 0.5 the opacity is 0.275, and at full scale 0.55.
        const Color shade{0.01f, 0.02f, 0.04f, 0.55f * alpha * Parent()->object.Scale().y};
        list.AddFill(ui::kOnCanvas, {}, canvas.ScreenRect(), shade);
    }
};

// The dialog's outer layout keeps the caller's place and size but stacks its parts without
// spacing; padding left here would push the header in from the edges of the plate.
ui::Layout FrameOf(ui::Layout layout) {
    layout.flow = ui::Flow::Column;
    layout.padding = 0;
    layout.gap = 0;
    layout.align = layout.justify = ui::Align::Auto;
    return layout;
}

// Takes just what FrameOf resets. Anchor, size and margin stay with the frame, or they would be
// applied twice. Growing gives the body the height that the other parts leave: 501 of 600 beside a
// header of 96 with a top margin of 3 and no footer.
ui::Layout BodyOf(const ui::Layout& layout) {
    return {.grow = 1,
            .flow = layout.flow,
            .columns = layout.columns,
            .padding = layout.padding,
            .gap = layout.gap,
            .align = layout.align,
            .justify = layout.justify};
}

ui::Image& ShadowedPlate(ui::Element& parent) {
    // The negative margin lets the shadow reach 32 units past the element on each side. It is
    // added before the plate, which is to lie over it.
    Plate(parent, "skin/shadow", {.anchor = Anchor::Fill, .margin = -kShadowReach}, kWhite.Faded(0.6f));
    return Plate(parent, "skin/panel_solid", {.anchor = Anchor::Fill});
}

}  // namespace

ui::Canvas& MakeCanvas(Scene& scene) {
    return scene.Root().AddChild("Canvas").Add<ui::Canvas>(ui::Skin{
        .text = kBody,
        .accent = kAccent,
        .rowHeight = kRowHeight,
        .padding = kGap,
        .track = SpriteOf(scene, "skin/bar_back"),
        .trackFill = SpriteOf(scene, "skin/bar_fill"),
        .knob = SpriteOf(scene, "skin/knob"),
        .scrollThumb = SpriteOf(scene, "skin/scroll_thumb"),
        .field = SpriteOf(scene, "skin/field"),
        .focusedField = SpriteOf(scene, "skin/field_focus"),
        .dropArrow = SpriteOf(scene, "icons/arrow_down"),
        .popup = SpriteOf(scene, "skin/panel_solid"),  // what lies behind an open list would show through glass
        .dropdown = LookOf(scene, "skin/button", "skin/button_disabled"),
        .popupRow = {nullptr, SpriteOf(scene, "skin/row_hover"), SpriteOf(scene, "skin/row_pressed")},
    });
}

ui::Image& Panel(ui::Element& parent, std::string name, ui::Layout layout) {
    ui::Image& panel = Box(parent, std::move(name), "skin/panel", layout, kPad, kGap);
    panel.takesPointer = true;
    return panel;
}

ui::Image& SolidPanel(ui::Element& parent, std::string name, ui::Layout layout) {
    // Panel supplies the spacing and takes the pointer; only the sprite is swapped afterwards.
    ui::Image& panel = Panel(parent, std::move(name), layout);
    panel.SetSprite("skin/panel_solid");
    return panel;
}

ui::Image& Inset(ui::Element& parent, std::string name, ui::Layout layout) {
    return Box(parent, std::move(name), "skin/inset", layout, kGap, kTight);
}

ui::Image& Plate(ui::Element& parent, std::string_view sprite, const ui::Layout& layout, Color color) {
    return AddImage(parent, sprite, layout, ImageMode::Stretch, color);
}

ui::Image& Icon(ui::Element& parent, std::string_view sprite, float size, Color color) {
    return AddImage(parent, sprite, {.width = size, .height = size}, ImageMode::Fit, color);
}

ui::Image& Picture(ui::Element& parent, std::string_view sprite, const ui::Layout& layout) {
    return AddImage(parent, sprite, layout, ImageMode::Fit);
}

ui::Image& Backdrop(ui::Element& parent, std::string_view sprite, const ui::Layout& layout) {
    return AddImage(parent, sprite, layout, ImageMode::Cover);
}

ui::Image& Tint(ui::Element& parent, Color color, const ui::Layout& layout) {
    return AddImage(parent, {}, layout, ImageMode::Plain, color);
}

ui::Image& Divider(ui::Element& parent) { return Plate(parent, "skin/divider", {.height = 2}, kMuted.Faded(0.5f)); }

ui::Image& Bar(ui::Element& parent, Color color, ui::Layout layout) {
    Default(layout.height, kBarHeight);
    // The caller's layout goes to the track, and the fill is its child, inset by 2: at the default
    // height of 24 the coloured part is 20 high.
    return Plate(Plate(parent, "skin/bar_back", layout), "skin/bar_fill", {.anchor = Anchor::Fill, .margin = 2}, color);
}

ui::Image& BlackFader(ui::Element& parent, std::string name) {
    ui::Image& fader = Tint(parent, kBlack, {.anchor = Anchor::Fill, .flow = ui::Flow::Stack});
    fader.object.name = std::move(name);
    fader.takesPointer = true;
    return fader;
}

ui::Text& Label(ui::Element& parent, std::string name, const ui::TextLook& look, const ui::Layout& layout) {
    return parent.AddChild<ui::Text>(std::move(name), layout, look);
}

ui::Text& Caption(ui::Element& parent, std::string key, const ui::TextLook& look, const ui::Layout& layout) {
    // The key is copied here to serve as the name and moved only in the next step; moving it now
    // would leave nothing to translate.
    ui::Text& text = Label(parent, key, look, layout);
    // Without a key no translation is attached, so a change of language does not overwrite what
    // code puts into the text.
    if (!key.empty()) Translate(text, std::move(key));
    return text;
}

ui::Text& Heading(ui::Element& parent, std::string key, const ui::Layout& layout) {
    return Caption(parent, std::move(key), kHeading, layout);
}

ui::Element& CaptionedRow(ui::Element& parent, std::string key, ui::Layout layout) {
    Default(layout.gap, kGap);
    ui::Element& row = ui::Row(parent, layout);
    // The caption grows into the spare width, which pushes later children to the right.
    Caption(row, std::move(key), kBody, {.grow = 1});
    return row;
}

Stat::Stat(SceneObject& object, const ui::Slot& slot, std::string_view sprite)
    : Element(object, slot), icon(Icon(*this, sprite, 36, kMuted)), value(Label(*this, object.name, kValue)) {}

Stat& MakeStat(ui::Element& parent, std::string name, std::string_view sprite, ui::Layout layout) {
    layout.flow = ui::Flow::Row;
    Default(layout.gap, kTight);
    return parent.AddChild<Stat>(std::move(name), layout, sprite);
}

// The members are initialized in the order of their declaration, which is also the order in which
// the children are added. The title needs the header to exist, so header must stay declared before
// it. FrameOf changes a copy, so slot.layout still holds the caller's padding and gap when BodyOf
// reads it last.
Dialog::Dialog(SceneObject& object, const ui::Slot& slot, std::string titleKey)
    : Element(object, {slot.parent, FrameOf(slot.layout)}),
      scrim(AddChild<Scrim>(object.name + ".scrim",
                            {.anchor = Anchor::Centre, .width = Scrim::kSize, .height = Scrim::kSize})),
      plate(ShadowedPlate(*this)),
      header(Plate(*this, "skin/header",
                   {.margin = {3, 3, 3, 0},
                    .height = kHeaderHeight,
                    .flow = ui::Flow::Row,
                    .padding = {kPad + kTight, 0, kTight, 0},
                    .gap = kGap})),
      title(Heading(header, std::move(titleKey), {.grow = 1})),
      body(AddChild({}, BodyOf(slot.layout))) {
    takesPointer = true;
}

ui::Element& Dialog::Footer() {
    // The row is added to the dialog's column at the first call, so it lands below the body and
    // anything else added by then. Later calls return the same row.
    if (!footer_) footer_ = &ui::Row(*this, {.padding = {kPad, 0, kPad, kPad}, .gap = kGap, .justify = ui::Align::End});
    return *footer_;
}

void Dialog::AddCloseButton(std::string name, std::function<void()> onClick) {
    Button& button = IconButton(header, std::move(name), "icons/close", std::move(onClick), {.padding = kPad});
    // In the skin from MakeCanvas this look has no normal sprite, so only the icon shows until the
    // button is hovered or pressed.
    button.look = canvas.skin.popupRow;
}

Dialog& MakeDialog(ui::Element& parent, std::string name, std::string titleKey, ui::Layout layout) {
    if (layout.anchor == Anchor::None) layout.anchor = Anchor::Centre;
    // These defaults have to be in place before the dialog is made, since its constructor hands
    // them to the body.
    Default(layout.padding, kPad);
    Default(layout.gap, kGap);
    Dialog& dialog = parent.AddChild<Dialog>(std::move(name), layout, std::move(titleKey));
    dialog.SetActive(false);
    return dialog;
}

}  // namespace theme
