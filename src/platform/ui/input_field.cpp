/*
 * Edits a line of UTF-8 while the field has the focus. Select and Deselect events switch editing,
 * which also switches Update on and off; Update applies keys and typed text to text_, and Refresh
 * copies the result into line_ with any unfinished composition inserted at the caret. OnPlaced
 * then slides the line under its clipping window. caret_ is a byte offset into text_ that must
 * stay on the start of a character or at the end.
 */
#include "platform/ui/input_field.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/ui/canvas.h"

namespace ui {

namespace {

constexpr float kCaretWidth = 3;

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

// Steps over one whole character: in a text of the two bytes C3 A9, offset 0 leads to 2. At the
// end it stays there, as Before does at 0.
size_t After(std::string_view text, size_t offset) {
    while (offset < text.size() && ++offset < text.size() && !StartsCharacter(text[offset])) {
    }
    return offset;
}

size_t Before(std::string_view text, size_t offset) {
    while (offset > 0 && !StartsCharacter(text[--offset])) {
    }
    return offset;
}

TextLook Unwrapped(TextLook look) {
    look.wraps = look.shrinks = false;
    return look;
}

}  // namespace

// References are initialised in the order of their declaration, so window must stay declared
// before placeholder and line_, which are added to it.
InputField::InputField(SceneObject& object, const Slot& slot, Handler onChange)
    : Control(object, slot),
      onChange(std::move(onChange)),
      window(AddChild("Window", {.anchor = Anchor::Fill, .margin = {canvas.skin.padding, 0}})),
      placeholder(window.AddChild<Text>("Placeholder", {.anchor = Anchor::Fill}, canvas.skin.text.OneLine())),
      line_(window.AddChild<Text>("Line", {.anchor = Anchor::Left}, Unwrapped(canvas.skin.text))) {
    window.clipsChildren = true;
    placeholder.color = placeholder.color.Faded(0.4f);
}

InputField::~InputField() {
    if (editing_) object.scene.platform.display.textInput.reset();
}

void InputField::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    caret_ = text_.size();
    Refresh();
}

void InputField::Update(float dt) {
    Platform& platform = object.scene.platform;
    const Input& input = platform.input;
    // Set again every frame, as the field may move while it is edited.
    platform.display.textInput = ScreenRect();
    blinkTime_ += dt;
    if (input.KeysPressed().empty() && input.TypedText().empty() && input.Composition() == composition_) return;

    // While an input method is composing, the keys are its own.
    const bool composing = !composition_.empty() || !input.Composition().empty();
    const std::string before = text_;
    bool finished = false;
    for (const Key key : input.KeysPressed()) {
        // The composition remembered from the last frame counts too, so an Enter that has just
        // ended one does not also end the edit.
        if (composing) break;
        PressKey(key);
        finished |= key == Key::Enter || key == Key::Escape;
    }
    Insert(input.TypedText());
    composition_ = input.Composition();
    Refresh();
    // The handler gets a copy, so it may call SetText without changing its own argument.
    if (text_ != before) Notify(onChange, std::string(text_));
    // The handler may have ended the edit already; clearing the focus then could take it from
    // another element.
    if (finished && editing_) canvas.events.Select(nullptr);
}

void InputField::OnDisable() {
    Control::OnDisable();
    SetEditing(false);
}

void InputField::React(const PointerEvent& event) {
    if (event.type == Type::Select) SetEditing(true);
    if (event.type == Type::Down) PlaceCaretAt(event.position);
    if (event.type == Type::Deselect) {
        SetEditing(false);
        Notify(onEndEdit, std::string(text_));
    }
}

void InputField::Draw(DrawList& list, float alpha) {
    DrawSprite(list, editing_ ? canvas.skin.focusedField : canvas.skin.field, alpha);
    if (!editing_) return;
    const Color color = canvas.skin.accent.Faded(alpha);
    const float start = XOf(caret_), end = XOf(caret_ + composition_.size()),
                reach = canvas.skin.text.style.size * 0.6f;
    const Affine& line = line_.object.World();
    // The line under the composition starts no further left than the window's edge, which lies at
    // scroll_ in the line's coordinates.
    if (end > start) list.AddFill(kOnCanvas, line, {{std::max(start, scroll_), -reach - 2}, {end, -reach}}, color);
    if (std::fmod(blinkTime_, 1.f) < 0.6f)
        list.AddFill(kOnCanvas, line, {{end, -reach}, {end + kCaretWidth, reach}}, color);
}

// Slides the line so that the caret stays in the window.
void InputField::OnPlaced() {
    const float room = std::max(0.f, window.Size().x - kCaretWidth), caret = XOf(caret_ + composition_.size());
    scroll_ = std::min(std::clamp(scroll_, caret - room, caret), std::max(0.f, line_.Size().x - room));
    scroll_ = editing_ ? std::max(0.f, scroll_) : 0;
    line_.object.SetLocalPosition(line_.Home() - Vec2{scroll_, 0});
}

void InputField::SetEditing(bool editing) {
    if (editing == editing_) return;
    editing_ = editing;
    composition_.clear();
    SetUpdating(editing);
    object.scene.platform.display.textInput = editing ? std::optional(ScreenRect()) : std::nullopt;
    Refresh();
}

void InputField::Insert(std::string_view typed) {
    // The limit counts characters, not bytes, so an accented letter of two bytes uses up one.
    auto length = static_cast<size_t>(std::ranges::count_if(text_, StartsCharacter));
    for (size_t at = 0; at < typed.size() && length < characterLimit; at = After(typed, at)) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
        // dropped as control characters.
        if (static_cast<unsigned char>(typed[at]) < ' ' || (accepts && !accepts(typed[at]))) continue;
        const std::string_view character = typed.substr(at, After(typed, at) - at);
        text_.insert(caret_, character);
        caret_ += character.size();
        ++length;
    }
}

void InputField::PressKey(Key key) {
    // Both neighbours are taken before anything changes. At either end they equal caret_, so the
    // erase there removes nothing.
    const size_t before = Before(text_, caret_), after = After(text_, caret_);
    switch (key) {
        case Key::Left: caret_ = before; break;
        case Key::Right: caret_ = after; break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = text_.size(); break;
        case Key::Delete: text_.erase(caret_, after - caret_); break;
        case Key::Backspace:
            text_.erase(before, caret_ - before);
            caret_ = before;
            break;
        default: break;
    }
}

void InputField::PlaceCaretAt(Vec2 screenPoint) {
    // While composing, the glyph offsets include the composition and would not fit text_.
    if (!composition_.empty()) return;
    const float x = line_.ScreenToLocal(screenPoint).x;
    const auto& glyphs = line_.Lines().glyphs;
    // The nearer side of a glyph wins: with the pen at 40 and an advance of 10, x 44 lands before
    // it and x 46 after it.
    const auto next =
        std::ranges::find_if(glyphs, [&](const auto& glyph) { return x < glyph.pen.x + glyph.advance / 2; });
    caret_ = next == glyphs.end() ? text_.size() : next->byteOffset;
    Refresh();
}

void InputField::Refresh() {
    line_.SetText(std::string(text_).insert(caret_, composition_));
    // Judged by the line, not by text_, so the placeholder already goes when a composition begins.
    placeholder.SetActive(line_.GetText().empty());
    blinkTime_ = 0;
    Invalidate();
}

// Gives the right edge of the last glyph that starts before the offset, or 0 at the start. Offsets
// refer to the line with the composition in it.
float InputField::XOf(size_t byteOffset) {
    float x = 0;
    for (const TextLayout::Glyph& glyph : line_.Lines().glyphs) {
        if (glyph.byteOffset < byteOffset) x = glyph.pen.x + glyph.advance;
    }
    return x;
}

}  // namespace ui
