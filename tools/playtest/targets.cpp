/*
 * Finds what a name or text means on the screen, where to point at it and what stands in the way.
 * Interface elements and the hit areas of world objects each have their own Aim, and FindTarget
 * decides between them. An empty obstruction means that the pointer can reach the target.
 */
#include "playtest/targets.h"

#include <algorithm>

#include "platform/input/hit_area.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace {

bool ShowsText(const SceneObject& object, std::string_view text) {
    // An inactive object ends the search of its branch, so text beneath it does not count.
    if (!object.IsActiveSelf()) return false;
    if (const TextMesh* mesh = object.Get<TextMesh>(); mesh && mesh->Text() == text) return true;
    return std::ranges::any_of(object.Children(), [&](const auto& child) { return ShowsText(*child, text); });
}

template <class Matches>
HitArea* FindArea(const Scene& scene, Matches matches) {
    HitArea* found = nullptr;
    scene.hitAreas.ForEach([&](HitArea& area) {
        // Later matches overwrite earlier ones, so the last in the scene's order is returned.
        if (matches(area)) found = &area;
    });
    return found;
}

Target Aim(ui::Element& element) {
    // Scrolling moves the element, and only the new layout brings its rectangle up to date. Read
    // sooner, the rectangle could give the old place. One without width or height counts as still
    // opening.
    ui::ScrollIntoView(element);
    element.canvas.LayOut();
    const Rect rect = element.ScreenRect();
    return {rect.Centre(), ui::Obstruction(element), rect.Size().x <= 0 || rect.Size().y <= 0};
}

Target Aim(const HitArea& area, const ui::Canvas* canvas) {
    const Scene& scene = area.object.scene;
    const Vec2 point = area.object.Position(), middle = scene.camera.WorldToScreen(point);
    // Pairs compare the layer first and the order only within the same layer. An area of equal
    // depth is not taken to be above.
    const auto depth = [](const HitArea& of) { return std::pair(of.sorting.layer, of.sorting.order); };
    const HitArea* above =
        FindArea(scene, [&](const HitArea& other) { return depth(other) > depth(area) && other.Contains(point); });

    // The first reason that applies is the one reported. The middle is given with each, so a
    // caller can follow the target even while it is out of reach.
    if (!scene.camera.View().Contains(point)) return {middle, "it is off the screen"};
    if (canvas && canvas->events.Raycast(middle)) return {middle, "it is covered by the interface"};
    if (above) return {middle, "it is covered by " + above->object.name};
    // The pointer aims at the object's position, so a shape drawn off to one side of it would be
    // missed.
    return {middle, area.Contains(point) ? "" : "its shape is not around its position"};
}

}  // namespace

std::vector<ui::ShownElement> ListWorldButtons(const Scene& scene) {
    std::vector<ui::ShownElement> buttons;
    scene.hitAreas.ForEach([&](const HitArea& area) {
        const SpriteRenderer* face = area.object.Get<SpriteRenderer>();
        // The sprite's bounds give the rectangle, so an area without a sprite is not listed,
        // though FindTarget can still find it.
        if (!face || !face->sprite) return;
        const Rect bounds = area.object.World().Bounds(face->sprite->bounds);
        const Rect pixels{scene.camera.WorldToScreen(bounds.min), scene.camera.WorldToScreen(bounds.max)};
        buttons.push_back({nullptr, area.object.name, "", pixels, true});
    });
    return buttons;
}

std::optional<Target> FindTarget(Scene& scene, std::string_view nameOrText) {
    if (nameOrText.empty()) return std::nullopt;
    ui::Canvas* canvas = ui::Canvas::Find(scene);
    ui::Element* element = canvas ? ui::FindShown(*canvas, nameOrText) : nullptr;
    // FindShown may have matched by text, so the name is compared here. The order is: element by
    // name, area by name, element by text, area by text. A world object with the exact name thus
    // wins over a label that merely reads the same.
    if (element && element->object.name == nameOrText) return Aim(*element);

    const HitArea* area = FindArea(scene, [&](const HitArea& each) { return each.object.name == nameOrText; });
    if (!area && element) return Aim(*element);
    if (!area) area = FindArea(scene, [&](const HitArea& each) { return ShowsText(each.object, nameOrText); });
    return area ? std::optional(Aim(*area, canvas)) : std::nullopt;
}
