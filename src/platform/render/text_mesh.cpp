/*
 * Lays out a text only when its size is asked for or it is drawn, and keeps that layout until the
 * text or style changes.
 */
#include "platform/render/text_mesh.h"

#include "platform/platform.h"

void TextMesh::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layout_.reset();
}

void TextMesh::SetStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    layout_.reset();
}

Vec2 TextMesh::Size() const { return Layout().size; }

const TextLayout& TextMesh::Layout() const {
    if (!layout_) layout_ = object.scene.platform.content.fonts.Layout(text_, style_);
    return *layout_;
}

void TextMesh::Draw(DrawList& list) {
    const TextLayout& layout = Layout();
    // Moves the layout's top left corner so that its middle meets the object: 4 by 2 starts at
    // (-2, 1).
    const Affine corner{.origin = {-layout.size.x / 2, layout.size.y / 2}};
    list.AddText(sorting, layout, object.World() * corner, color.Faded(object.WorldAlpha()));
}
