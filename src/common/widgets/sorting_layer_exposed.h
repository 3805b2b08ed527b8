// Gives a renderer, its own object's unless another is named, a sorting layer and order.
#pragma once

#include "platform/render/drawable.h"

class SortingLayerExposed final : public Component {
public:
    SortingLayerExposed(SceneObject& object, Sorting sorting, Drawable* renderer = nullptr)
        : Component(object),
          MyRenderer(renderer),
          MySortingLayer(sorting.layer),
          MySortingOrderInLayer(sorting.order) {}

    void SetLayer() {
        if (!MyRenderer) MyRenderer = object.Get<Drawable>();
        if (!MyRenderer) return;
        MyRenderer->sorting = {MySortingLayer, MySortingOrderInLayer};
        MyRenderer->ForgetBounds();
    }
    void Start() override { SetLayer(); }

    Drawable* MyRenderer;
    Layer MySortingLayer;
    int MySortingOrderInLayer;
};
