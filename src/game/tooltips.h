// The board scene's two shared tooltips, and the components that show them while the pointer rests on an element, or
// on a shape of the board:
//
//     manager.tooltips.Explain(button, SmallTip::capture);
//
// A tip that has nothing to say leaves the tooltip's texts as they were.
#pragma once

#include "game/tips.h"
#include "platform/geometry.h"
#include "platform/scene/component.h"

class GameManager;
namespace ui {
class Element;
class Text;
}  // namespace ui

class Tooltips {
public:
    explicit Tooltips(GameManager& manager);

    // Each adds the component of its kind to the object, and makes an element take the pointer.
    void Explain(SceneObject& object, LineTip tip);
    void Explain(SceneObject& object, SmallTip tip);

    void SetTooltip(LineTip tip);
    void SetTooltip(SmallTip tip);

    void HideOneLine();
    void HideTitleAndDesc();

    ui::Element& TooltipOneLine;
    ui::Element& TooltipTitleAndDesc;

private:
    GameManager& manager_;
    ui::Text& line_;
    ui::Element& heading_;
    ui::Text& title_;
    ui::Element& costBox_;
    ui::Text& cost_;
    ui::Text& description_;
};

template <class Tip>
class Tooltip final : public Component {
public:
    Tooltip(SceneObject& object, Tooltips& tooltips, Tip tip);

    void OnPointer(const PointerEvent& event) override;
    void OnDisable() override;

    Tip tooltipNumber;
    float distanceX = 24, distanceY = 36;  // up and to the right, clear of a finger
    ui::Element& tooltip;

private:
    Tooltips& tooltips_;
    bool isPointedAt_ = false;
};

using TooltipOneLine = Tooltip<LineTip>;
using TooltipSmall = Tooltip<SmallTip>;
