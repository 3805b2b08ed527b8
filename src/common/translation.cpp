/*
 * Keeps a roster of translated components for each scene and redraws them together. A component
 * enters the roster as it is constructed and leaves it in its destructor; RefreshAll then calls
 * RefreshValue on those listed, which either looks up a key or runs a callback.
 */
#include "common/translation.h"

#include "common/localization.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/text.h"

namespace {

// On the scene's root, whose components outlive every other object.
struct TextRegistry : Component {
    using Component::Component;

    static TextRegistry& Of(Scene& scene) {
        TextRegistry* registry = scene.Root().Get<TextRegistry>();
        return registry ? *registry : scene.Root().Add<TextRegistry>();
    }

    Roster<Translated> objectsTextToTranslate;
    bool refreshing = false;
};

class LanguageListener final : public Translated {
public:
    LanguageListener(SceneObject& object, std::function<void()> redraw)
        : Translated(object), redraw_(std::move(redraw)) {}

    void RefreshValue() override { redraw_(); }

private:
    std::function<void()> redraw_;
};

}  // namespace

Translated::Translated(SceneObject& object)
    : Component(object), registry_(TextRegistry::Of(object.scene).objectsTextToTranslate) {
    // A redraw may create new texts while RefreshAll walks the roster. Compacting then would move
    // entries under the walk, so it waits for a construction outside a refresh.
    if (!TextRegistry::Of(object.scene).refreshing) registry_.Compact();
    registry_.Add(*this, slot_);
}

void Translated::RefreshAll(Scene& scene) {
    TextRegistry& registry = TextRegistry::Of(scene);
    registry.refreshing = true;
    registry.objectsTextToTranslate.ForEach([](Translated& text) { text.RefreshValue(); });
    registry.refreshing = false;
}

template <class Target>
TranslateText<Target>::TranslateText(SceneObject& object, std::string key)
    : Translated(object), valueTranslation(std::move(key)) {
    // The class is final, so this virtual call in the constructor reaches the version below; the
    // key is already set.
    RefreshValue();
}

template <class Target>
void TranslateText<Target>::RefreshValue() {
    object.Get<Target>()->SetText(Localized(valueTranslation));
}

// The template's bodies are visible only here, so another Target needs its own line.
template class TranslateText<ui::Text>;
template class TranslateText<TextMesh>;

void Translate(ui::Text& text, std::string key) {
    // An existing translation gets the new key, so that two never write to the same text.
    if (auto* translation = text.object.Get<TranslateObject>()) {
        translation->valueTranslation = std::move(key);
        translation->RefreshValue();
    } else {
        text.object.Add<TranslateObject>(std::move(key));
    }
}

void OnLanguageChange(SceneObject& owner, std::function<void()> redraw) {
    owner.Add<LanguageListener>(std::move(redraw));
}
