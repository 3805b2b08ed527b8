// Texts that follow the language. Each registers with its scene and is redrawn by CheckLanguage, shown or not.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/scene.h"

class TextMesh;
namespace ui {
class Text;
}

class Translated : public Component {
public:
    explicit Translated(SceneObject& object);
    ~Translated() override { registry_.Remove(slot_); }

    static void RefreshAll(Scene& scene);  // in the order in which they were made
    virtual void RefreshValue() = 0;

private:
    Roster<Translated>& registry_;
    std::int32_t slot_ = -1;
};

template <class Target>
class TranslateText final : public Translated {
public:
    TranslateText(SceneObject& object, std::string key);  // the object carries a Target

    void RefreshValue() override;

    std::string valueTranslation;
};

using TranslateObject = TranslateText<ui::Text>;
using TranslateObjectTextMesh = TranslateText<TextMesh>;

// Gives the text a key, or another one.
void Translate(ui::Text& text, std::string key);

// For texts that code puts together: called at every change of language for as long as the owner lives.
void OnLanguageChange(SceneObject& owner, std::function<void()> redraw);
