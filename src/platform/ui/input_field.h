// One line of typed UTF-8. It edits while it has the focus; Enter and Escape give the focus up.
#pragma once

#include "platform/input/input.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"

namespace ui {

class InputField final : public Control {
public:
    using Handler = std::function<void(const std::string&)>;

    InputField(SceneObject& object, const Slot& slot, Handler onChange = {});
    ~InputField() override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    bool IsEditing() const { return editing_; }

    void Update(float dt) override;
    void OnDisable() override;

    Handler onChange;   // after every edit
    Handler onEndEdit;  // when the focus moves on
    size_t characterLimit = 32;
    std::function<bool(char)> accepts;  // is asked about the first byte of each character; all pass without it

    Element& window;
    Text& placeholder;  // shows while the field is empty

private:
    void React(const PointerEvent& event) override;
    void Draw(DrawList& list, float alpha) override;
    void OnPlaced() override;

    void SetEditing(bool editing);
    void Insert(std::string_view typed);
    void PressKey(Key key);
    void PlaceCaretAt(Vec2 screenPoint);
    void Refresh();
    float XOf(size_t byteOffset);  // from the start of the line

    Text& line_;
    std::string text_;
    std::string composition_;
    size_t caret_ = 0;  // in bytes
    float scroll_ = 0;
    float blinkTime_ = 0;
    bool editing_ = false;
};

}  // namespace ui
