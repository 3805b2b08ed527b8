// Panels open and close by scaling. A closing panel stays shown but takes no presses, and opening it again calls the
// closing off. However it comes to be hidden, a panel is back at full scale, so SetActive(true) always shows it.
#pragma once

class SceneObject;

inline constexpr float kPanelAnimationSeconds = 0.2f;

void OpenPanelWithAnimationScale(SceneObject& panelToOpen);
void ClosePanelWithAnimationScale(SceneObject& panelToClose);

// These unfold and fold vertically.
void OpenPanelWithAnimationScaleOnlyOneSide(SceneObject& panelToOpen);
void ClosePanelWithAnimationScaleOnlyOneSide(SceneObject& panelToClose);

// At once and at full scale, also when it is closing.
void ShowPanel(SceneObject& panel);

bool IsPanelClosing(const SceneObject& panel);
