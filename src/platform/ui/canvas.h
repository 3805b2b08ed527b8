// The root of a scene's interface, tagged "canvas". It covers the screen and has its origin in the middle; children
// without an anchor are centred. Make it before whatever asks its event system about the pointer in Update.
#pragma once

#include "platform/render/sorting.h"
#include "platform/ui/element.h"
#include "platform/ui/event_system.h"
#include "platform/ui/skin.h"

namespace ui {

inline constexpr Sorting kOnCanvas{kInterfaceLayer};

class Canvas final : public Element {
public:
    static constexpr Vec2 kMinimumSize{1900, 1060};
    static constexpr float kSmallestScale = 0.5f;

    Canvas(SceneObject& object, const Skin& skin);
    static Canvas* Find(const Scene& scene);

    // Pixels per unit. Whatever is asked for, the canvas stays readable and no smaller than kMinimumSize.
    void SetScaleFactor(float scale) { requestedScale_ = scale; }
    float ScaleFactor() const;
    float LargestScale() const;

    // Lays out what is shown, if anything has changed. Every frame ends with this.
    void LayOut();

    void Update(float dt) override;
    void LateUpdate() override { LayOut(); }

    const Skin skin;
    EventSystem events{*this};

private:
    friend class Element;
    class Painter;

    static void DrawTree(Element& element, DrawList& list, float alpha, const std::optional<Rect>& clip);

    float requestedScale_ = 1;
    Vec2 laidOutFor_;
    bool stale_ = true;
    bool layingOut_ = false;
};

Rect Intersection(const Rect& a, const Rect& b);  // empty, never inside out

}  // namespace ui
