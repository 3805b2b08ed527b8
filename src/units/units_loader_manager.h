// A store for unit texts kept in files of their own. The game's units take theirs from the localization store.
#pragma once

#include "common/text_store.h"

class UnitsLoaderManager : public TextStore {
public:
    UnitsLoaderManager() : TextStore("Units not found") {}
    UnitsLoaderManager(const UnitsLoaderManager&) = delete;

    decltype(localizedText)& unitData = localizedText;  // the unit texts by key
};
