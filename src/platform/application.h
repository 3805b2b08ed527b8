// Holds the scene that is running and replaces it by name. Whoever owns the clock calls Step once a frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/scene.h"

class Application {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    explicit Application(Platform& platform) : platform(platform) {}

    // The scene registered first opens the run unless another is asked for.
    void RegisterScene(std::string name, SceneBuilder builder);

    // Runs one frame with the input fed since the last one.
    void Step(float dt);

    // Null before the first step.
    Scene* CurrentScene() const { return scene_.get(); }

    Platform& platform;

private:
    void LoadRequestedScene();

    std::vector<std::pair<std::string, SceneBuilder>> builders_;
    std::unique_ptr<Scene> scene_;
};
