// The empty board of TestMatch as a fixture, with short words for what the tests of the rules keep asking.
#pragma once

#include <gmock/gmock.h>

#include "support/test_match.h"

struct RulesTest : testing::Test, TestMatch {
    using enum UnitId;
    using enum LocationKind;
    using Points = PointList;

    WalkableCell& At(HexPoint point) const { return generator.Cell(point); }

    // Long enough for any walk or attack.
    void Settle() { RunSeconds(5); }

    int TimesPlayed(Sound sound) const {
        static const SoundBank bank = ReadSoundBank(TestContent().assets);
        const std::vector<std::string>& clips = bank.at(std::string(NameOf(sound)));
        return static_cast<int>(
            std::ranges::count_if(audio.played, [&](const auto& played) { return Holds(clips, played.path); }));
    }

    UnitList UnitsOf(int owner) const {
        UnitList units = generator.listOfUnitsCharacters;
        std::erase_if(units,
                      [&](const auto* unit) { return !unit->isUnitGroupActive || unit->belongToPlayer != owner; });
        return units;
    }

    static void PutAboard(UnitCharacter& passenger, const UnitCharacter& transport) {
        passenger.isBeingTransported = true;
        passenger.myTransport_ID_INTERNAL = transport.UNIT_ID_INTERNAL;
        passenger.PlaceOn(transport.Cell());
    }

    // No type is one, but a map file can make one of any aircraft.
    UnitCharacter& AddAirCarrier(HexPoint point, int owner) {
        UnitCharacter& carrier = AddUnit(chopper, point, owner);
        carrier.isTransportOfInfantry = true;
        carrier.maxTroopsTransport = 1;
        return carrier;
    }

    // For tables: each row gets a board of its own.
    struct Fresh;

    PlayerInfo& human = slots[0];
    PlayerInfo& cpu = slots[1];
    UnitCharacter*& selected = generator.selection.selectedUnit;
};

struct RulesTest::Fresh : RulesTest {
    void TestBody() override {}
};
