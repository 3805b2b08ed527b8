// The parts of the theme that are only looked at. common/theme.h explains the arguments.
#pragma once

#include "common/theme/style.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace theme {

ui::Canvas& MakeCanvas(Scene& scene);

// Glass that keeps the pointer from the board, and a darker well inside it.
ui::Image& Panel(ui::Element& parent, std::string name, ui::Layout layout = {});
// The same without the glass, for what lies over the board's busiest parts, whose labels would show through.
ui::Image& SolidPanel(ui::Element& parent, std::string name, ui::Layout layout = {});
ui::Image& Inset(ui::Element& parent, std::string name, ui::Layout layout = {});

// A sprite stretched or nine-sliced behind its children, with no padding or gap of its own.
ui::Image& Plate(ui::Element& parent, std::string_view sprite, const ui::Layout& layout = {}, Color color = kWhite);

// A sprite kept in proportion: whole in a square, whole in the layout, or cropped to cover it.
ui::Image& Icon(ui::Element& parent, std::string_view sprite, float size = kIconSize, Color color = kWhite);
ui::Image& Picture(ui::Element& parent, std::string_view sprite, const ui::Layout& layout = {});
ui::Image& Backdrop(ui::Element& parent, std::string_view sprite, const ui::Layout& layout);

ui::Image& Tint(ui::Element& parent, Color color, const ui::Layout& layout);
ui::Image& Divider(ui::Element& parent);

// Returns the coloured part; set its fillAmount. The whole bar is its Parent().
ui::Image& Bar(ui::Element& parent, Color color, ui::Layout layout = {});

// Covers the canvas and takes the pointer. It starts shown and opaque; fade it with TweenAlpha.
ui::Image& BlackFader(ui::Element& parent, std::string name = "BlackFader");

// A text that code fills, and a localized one, which is named after its key.
ui::Text& Label(ui::Element& parent, std::string name, const ui::TextLook& look = kBody, const ui::Layout& layout = {});
ui::Text& Caption(ui::Element& parent, std::string key, const ui::TextLook& look = kBody,
                  const ui::Layout& layout = {});
ui::Text& Heading(ui::Element& parent, std::string key, const ui::Layout& layout = {});

// A row with a caption on the left; what is added to it goes on the right.
ui::Element& CaptionedRow(ui::Element& parent, std::string key, ui::Layout layout = {});

class Stat final : public ui::Element {
public:
    Stat(SceneObject& object, const ui::Slot& slot, std::string_view sprite);

    ui::Image& icon;
    ui::Text& value;  // named like the whole
};

Stat& MakeStat(ui::Element& parent, std::string name, std::string_view sprite, ui::Layout layout = {});

// A solid window with a title. The flow, padding and gap of its layout go to its body.
class Dialog final : public ui::Element {
public:
    Dialog(SceneObject& object, const ui::Slot& slot, std::string titleKey);

    ui::Element& Footer();  // a row for buttons, there once it is asked for
    void AddCloseButton(std::string name, std::function<void()> onClick);

    ui::Element& scrim;  // dims and blocks all that is behind; switch it off for a window that lets play go on
    ui::Image& plate;
    ui::Image& header;
    ui::Text& title;
    ui::Element& body;

private:
    ui::Element* footer_ = nullptr;
};

// It starts hidden, in the middle of its parent unless it has an anchor. With an empty key, code sets the title.
Dialog& MakeDialog(ui::Element& parent, std::string name, std::string titleKey, ui::Layout layout = {});

}  // namespace theme
