// A panel of properties: the picture and the name of a thing, then a captioned row for each control.
#pragma once

#include "common/theme.h"

class PropertySheet {
protected:
    using Handler = std::function<void()>;

    PropertySheet(ui::Element& parent, std::string name);

    ui::Dropdown& AddChoice(std::string name, std::string captionKey, std::vector<std::string> keys, Handler onChange);
    ui::Dropdown& AddNumberChoice(std::string name, std::string captionKey, int highest, Handler onChange);
    ui::Dropdown& AddOwnerChoice(std::string name, Handler onChange);  // row 0 is nobody, row n player n
    ui::InputField& AddNumberField(std::string name, std::string captionKey, Handler onChange);

    ui::Element& panel_;
    ui::Element& header_;
    ui::Image& picture_;
    ui::Text& name_;
};
