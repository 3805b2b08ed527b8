// A look that most of its owners never show, and that is therefore made only when it first is.
#pragma once

#include <string_view>

#include "platform/geometry.h"

class SceneObject;

class LazyLook {
public:
    LazyLook(SceneObject& parent, std::string_view lookName, Vec2 position)
        : parent_(parent), lookName_(lookName), position_(position) {}

    void SetShown(bool shown);
    void ShowAt(Vec2 localPosition);
    bool IsShown() const { return shown_; }
    void SetLooping(bool loop);  // of its emitters

private:
    SceneObject& parent_;
    std::string_view lookName_;  // a literal
    Vec2 position_;
    SceneObject* object_ = nullptr;
    bool shown_ = false;
};
