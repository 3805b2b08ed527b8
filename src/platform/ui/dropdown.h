// Picks one of a list of texts. The open list lies over the whole canvas; its rows are named "<name>:<row>".
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ui {

class Dropdown final : public Button {
public:
    Dropdown(SceneObject& object, const Slot& slot, std::vector<std::string> options,
             std::function<void(int)> onChange = {});

    int Value() const { return value_; }
    void SetValue(int row);  // kept within the list
    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);

    bool IsOpen() const { return popup_ != nullptr; }
    void Close();

    void OnDisable() override;

    std::function<void(int)> onChange;  // only when the player picks another row

private:
    void Open();
    void Pick(int row);

    std::vector<std::string> options_;
    int value_ = 0;
    Text& label_;
    Element* popup_ = nullptr;
};

}  // namespace ui
