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

void TextMesh::Draw(DrawList& list) {
    if (!layout_) layout_ = object.scene.platform.content.fonts.Layout(text_, style_);
    const Affine corner{.origin = {-layout_->size.x / 2, layout_->size.y / 2}};
    list.AddText(sorting, *layout_, object.World() * corner, color.Faded(object.WorldAlpha()));
}
