#include "editor/sheet_column.h"

#include "platform/ui/canvas.h"

namespace {

// How far down from the top of the list's content each row of the column ends, and each sheet. A column in the column
// is looked into.
void AddEnds(const ui::Element& column, float columnTop, std::vector<float>& ends) {
    const float columnEdge = column.LocalRect().max.y;
    for (const ui::Element* child : column.Children()) {
        if (!child->IsShown() || child->GetLayout().anchor != ui::Anchor::None) continue;
        const Rect rect = child->LocalRect();
        const float top = columnTop + columnEdge - child->Home().y - rect.max.y;
        ends.push_back(top + rect.Size().y);
        if (child->GetLayout().flow == ui::Flow::Column) AddEnds(*child, top, ends);
    }
}

}  // namespace

SheetColumn::SheetColumn(SceneObject& object, ui::ScrollList& list, float above, float below)
    : Component(object), list_(list), above_(above), below_(below) {
    SetUpdating(true);
}

void SheetColumn::Fit() {
    const float room = list_.canvas.Size().y - above_ - below_;
    float height = ui::kFit;
    if (list_.content.Size().y > room) {
        std::vector<float> ends;
        AddEnds(list_.content, 0, ends);
        height = 0;
        for (const float end : ends) {
            if (end <= room) height = std::max(height, end);
        }
        if (height <= 0) height = room;  // not even one row fits: show what there is room for
    }
    if (list_.GetLayout().height != height) list_.EditLayout().height = height;
}
