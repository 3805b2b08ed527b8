// What the three tutorials teach, page by page.
#pragma once

#include "game/tutorial/diorama.h"

struct TutorialPage {
    std::string_view key;  // of its title; that of its text ends in "Text"
    std::span<const Diorama::Prop> picture;
    std::string_view caution = {};  // the key of a line set apart under the text, for a rule that catches newcomers out
};

// Tutorials are numbered from 0, like their missions.
std::span<const TutorialPage> PagesOfTutorial(size_t tutorial);
