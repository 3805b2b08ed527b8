/*
 * Builds the panel that the property sheets share: a heading, then one captioned row for each
 * control added. Each Add method returns a reference to its control, which the derived sheet keeps
 * and reads in its handler. The order of the calls is the order of the rows.
 */
#include "editor/property_sheet.h"

#include "board/board_metrics.h"
#include "common/localization.h"

namespace {

using namespace theme;

constexpr float kPictureSize = 80;
constexpr ui::Layout kChoice{.width = 310};
constexpr ui::Layout kNumber{.width = 130};

// The handlers read their control themselves.
auto Ignoring(std::function<void()> handler) {
    // Taking any argument lets one wrapper serve both dropdowns and text fields. An empty handler
    // is allowed and does nothing.
    return [handler = std::move(handler)](const auto&) {
        if (handler) handler();
    };
}

}  // namespace

PropertySheet::PropertySheet(ui::Element& parent, std::string name)
    : panel_(SolidPanel(parent, name, {.padding = {kPad, kGap}, .gap = kTight})),
      header_(ui::Row(panel_, {.gap = kGap})),
      picture_(Icon(header_, {}, kPictureSize)),
      name_(Label(header_, name + ".name", kValue.Colored(kAccent), {.grow = 1})) {
    // Hidden until a derived sheet's refresh gives it something to show.
    panel_.SetActive(false);
}

ui::Dropdown& PropertySheet::AddChoice(std::string name, std::string captionKey, std::vector<std::string> keys,
                                       Handler onChange) {
    return LocalizedDropdown(CaptionedRow(panel_, std::move(captionKey)), std::move(name), std::move(keys),
                             Ignoring(std::move(onChange)), kChoice);
}

ui::Dropdown& PropertySheet::AddNumberChoice(std::string name, std::string captionKey, int highest, Handler onChange) {
    std::vector<std::string> numbers;
    // The highest number is included, so row and number are the same: 5 gives the rows 0 to 5.
    for (int number = 0; number <= highest; ++number) numbers.push_back(std::to_string(number));
    return Dropdown(CaptionedRow(panel_, std::move(captionKey)), std::move(name), std::move(numbers),
                    Ignoring(std::move(onChange)), kChoice);
}

ui::Dropdown& PropertySheet::AddOwnerChoice(std::string name, Handler onChange) {
    // These numbers are only placeholders; fill replaces them with the same count of rows,
    // kMaxPlayers + 1.
    ui::Dropdown& choice = AddNumberChoice(std::move(name), "editorOwner", kMaxPlayers, std::move(onChange));
    const auto fill = [&choice] {
        std::vector<std::string> owners{Localized("editorNobody")};
        for (int player = 1; player <= kMaxPlayers; ++player)
            owners.push_back(Localized("editorPlayer") + " " + std::to_string(player));
        choice.SetOptions(std::move(owners));
    };
    fill();
    // The options are finished text, so they have to be made anew in each language.
    OnLanguageChange(choice, fill);
    return choice;
}

ui::InputField& PropertySheet::AddNumberField(std::string name, std::string captionKey, Handler onChange) {
    return Field(CaptionedRow(panel_, std::move(captionKey)), std::move(name), {}, Ignoring(std::move(onChange)),
                 kNumber);
}
