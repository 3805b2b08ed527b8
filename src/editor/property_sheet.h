// A panel of properties: the picture and the name of a thing, then a captioned row for each control.
#pragma once

#include "common/theme.h"
#include "editor/owner_looks.h"

class PropertySheet {
protected:
    using Handler = std::function<void()>;

    PropertySheet(ui::Element& parent, std::string name);

    ui::Dropdown& AddChoice(std::string name, std::string captionKey, std::vector<std::string> keys, Handler onChange);
    ui::Dropdown& AddNumberChoice(std::string name, std::string captionKey, int highest, Handler onChange);
    ui::Dropdown& AddOwnerChoice(std::string name, Handler onChange);  // row 0 is nobody, row n player n
    ui::InputField& AddNumberField(std::string name, std::string captionKey, Handler onChange);

    // The heading of the thing shown: its name, and its picture in its owner's colour.
    template <class Picture>
    void ShowHeading(const std::string& name, const Picture& picture, int owner) {
        name_.SetText(name);
        picture_.SetSprite(picture);
        picture_.paint.team = ColorOfOwner(owner);
    }

    ui::Element& panel_;
    ui::Element& header_;
    ui::Image& picture_;
    ui::Text& name_;
};
