/*
 * Keeps builders by name and swaps the running scene only at the start of a step, so no scene is
 * destroyed in the middle of its own step.
 */
#include "platform/application.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/platform.h"

void Application::RegisterScene(std::string name, SceneBuilder builder) {
    if (builders_.empty() && !platform.sceneToLoad) platform.LoadSceneAsync(name);
    builders_.emplace_back(std::move(name), std::move(builder));
}

void Application::Step(float dt) {
    if (platform.sceneToLoad) LoadRequestedScene();
    platform.input.BeginFrame();
    if (scene_) scene_->Step(dt);
}

void Application::LoadRequestedScene() {
    // The request is cleared before the builder runs, so a builder can ask for another scene. An
    // unknown name leaves the old scene running.
    const std::string name = *std::exchange(platform.sceneToLoad, std::nullopt);
    const auto found = std::ranges::find(builders_, name, [](const auto& entry) { return entry.first; });
    if (found == builders_.end()) return LogError("There is no scene named " + name);
    scene_.reset();  // the old scene's sounds and memory go before the new one's come
    scene_ = std::make_unique<Scene>(platform, name);
    found->second(*scene_);
}
