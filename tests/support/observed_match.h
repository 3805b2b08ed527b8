// A test match that can be asked what was heard and shown.
#pragma once

#include <gmock/gmock.h>

#include "support/test_match.h"

inline void PrintTo(HexPoint point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

struct ObservedMatch : TestMatch {
    using TestMatch::TestMatch;

    bool IsClipOf(Sound sound, const std::string& path) const {
        static const SoundBank bank = ReadSoundBank(TestContent().assets);
        return Holds(bank.at(std::string(NameOf(sound))), path);
    }

    int TimesHeard(Sound sound) const {
        return static_cast<int>(
            std::ranges::count_if(audio.played, [&](const auto& clip) { return IsClipOf(sound, clip.path); }));
    }

    // The numbers of the effects that have been used so far, in rising order.
    std::vector<int> EffectsUsed() const {
        std::vector<int> numbers;
        for (int number = 0; number < static_cast<int>(Effect::Count); ++number) {
            if (!generator.effects.Pool(static_cast<Effect>(number)).empty()) numbers.push_back(number);
        }
        return numbers;
    }

    // How long the condition took to come true; a minute when it never did.
    template <class Condition>
    float SecondsUntil(Condition condition) {
        int frames = 0;
        for (; frames < 3600 && !condition(); ++frames) RunFrames(1);
        return static_cast<float>(frames) * kFrameTime;
    }

    // Until the order that was just given has been carried out.
    [[nodiscard]] bool Finish(UnitCharacter& unit) {
        unit.canPassToTheNextUnit = false;
        return RunUntil([&] { return unit.canPassToTheNextUnit; });
    }

    [[nodiscard]] bool Attack(UnitCharacter& attacker, UnitCharacter& target) {
        attacker.AttackEnemyUnit(target);
        return Finish(attacker);
    }

    WalkableCell& Cell(int x, int y) const { return generator.Cell({x, y}); }
};
