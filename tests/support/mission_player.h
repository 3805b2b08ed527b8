// Plays a mission like a steady beginner: takes what lies near, recruits, marches on the enemy and gangs up on him.
// It uses no transports, abilities or special actions, so a mission that it wins needs none.
#pragma once

#include <cmath>

#include "support/player_hands.h"
#include "support/player_tactics.h"

class MissionPlayer {
public:
    explicit MissionPlayer(TestMission& mission) : mission_(mission), generator_(mission.generator) {}

    void PlayTurn() {
        view_.Look();
        SendOutCaptors();

        // Guns soften the enemy before the others close in. Then the foremost go first, to make room and to scout.
        UnitList waiting = view_.army;
        std::ranges::stable_sort(waiting, std::greater(), &UnitCharacter::MaxAttackRange);
        std::erase_if(waiting, [&](const UnitCharacter* unit) { return Command(*unit, true); });
        std::map<const UnitCharacter*, int> behind;
        for (const UnitCharacter* unit : waiting)
            behind[unit] = view_.Distances(*unit, view_.Front(*unit))[unit->numberInGrid] + unit->MaxAttackRange;
        std::ranges::stable_sort(waiting, {}, [&](const UnitCharacter* unit) { return behind[unit]; });
        for (const UnitCharacter* unit : waiting) Command(*unit, false);

        for (const Location* place : generator_.listOfLocations) {
            if (mission_.IsOver()) return;
            if (!place->IsHQ() || place->belongToPlayer != PlayerView::kHuman) continue;
            hands_.Recruit(*place, [&](const std::vector<UnitId>& cards) { return BestBuy(cards); });
        }
        if (!mission_.IsOver()) mission_.EndTurn();
    }

private:
    // Each place that is not the player's gets the nearest free unit, if one is near enough.
    void SendOutCaptors() {
        constexpr int kFarthestErrand = 5;
        errands_.clear();
        if (std::ranges::none_of(generator_.listOfLocations, &Location::IsHQ)) return;  // credits would buy nothing
        std::vector<std::tuple<int, int, int>> offers;  // the way, the unit and the place
        for (int u = 0; u < std::ssize(view_.army); ++u) {
            const UnitCharacter& unit = *view_.army[u];
            if (!unit.IsGroundUnit()) continue;
            const std::vector<int> distances = view_.Distances(unit, {unit.myPoint});
            for (const Location* place : generator_.listOfLocations) {
                const int way = distances[place->numberInGrid];
                if (place->belongToPlayer != PlayerView::kHuman && way <= kFarthestErrand)
                    offers.emplace_back(way, u, place->numberInGrid);
            }
        }
        std::ranges::sort(offers);
        std::set<int> taken;
        for (const auto& [way, unit, place] : offers) {
            if (!errands_.contains(view_.army[unit]) && taken.insert(place).second)
                errands_[view_.army[unit]] = generator_.grid.Points()[place];
        }
    }

    // False when the unit was left for later.
    bool Command(const UnitCharacter& unit, bool onlyToStrike) {
        if (mission_.IsOver() || unit.currentHealth <= 0) return true;
        if (onlyToStrike && view_.enemies.empty()) return false;
        const auto errand = errands_.find(&unit);
        const PlayerTactics::Plan plan =
            tactics_.BestPlan(unit, errand != errands_.end() ? PointList{errand->second} : view_.Front(unit));
        if (onlyToStrike && !plan.strikes) return false;
        if (!hands_.Select(unit)) return true;
        if (plan.cell != unit.myPoint) hands_.Move(plan.cell);
        view_.Look();
        if (!mission_.IsOver() && unit.currentHealth > 0) Strike(unit);
        view_.Look();
        return true;
    }

    void Strike(const UnitCharacter& unit) {
        const Ranges& marked = generator_.ranges;
        const UnitCharacter* target = nullptr;
        float best = 0;
        for (const UnitCharacter* enemy : view_.enemies) {
            if (!Holds(marked.pointsOfPossibleTargets, enemy->myPoint)) continue;
            const float worth = tactics_.BlowWorth(unit, unit.myPoint, *enemy);
            if (worth <= best) continue;
            target = enemy;
            best = worth;
        }
        if (target) return hands_.Attack(*target);
        if (!marked.pointsOfPossibleRepair.empty()) hands_.Repair(marked.pointsOfPossibleRepair.front());
    }

    // The most fight for the money against the enemies in sight. It saves up for that while it has an army.
    std::optional<UnitId> BestBuy(const std::vector<UnitId>& cards) const {
        constexpr int kSmallestArmy = 4;
        const int credits = generator_.players.Current()->currentCredits;
        const int budget = credits + (std::ssize(view_.army) < kSmallestArmy
                                          ? 0
                                          : generator_.turns.GetTotalCreditsToGetNextTurn(PlayerView::kHuman - 1));
        std::optional<UnitId> choice;
        float best = 0;
        for (const UnitId id : cards) {
            const int price = generator_.prices.GetPrice(id);
            const float worth = Strength(*FindUnitType(id)) / std::sqrt(static_cast<float>(price));
            if (price > budget || worth <= best) continue;
            choice = id;
            best = worth;
        }
        return choice;
    }

    float Strength(const UnitType& type) const {
        if (type.id == UnitId::bugSubAPC) return 0;  // too slow above ground
        const auto& [infantry, light, heavy, aircraft, naval] = type.attackVs;
        const int byClass[] = {heavy, light, infantry, aircraft, naval};
        float attack = infantry + light + (heavy + aircraft) / 2.f;
        for (const UnitCharacter* enemy : view_.enemies) attack += byClass[enemy->GetTypeOfUnitInIntFormat()];
        const auto owned = std::ranges::count(view_.army, type.id, &UnitCharacter::UNIT_ID);
        const bool seesShips = std::ranges::any_of(view_.enemies, &UnitCharacter::IsNavalUnit);
        const float use = type.typeOfUnit == TypeOfUnit::naval && !seesShips ? 0.3f : 1;
        return use * attack * (type.health + 2 * type.defense) * (2 + type.maxRange) / (5.f + owned);
    }

    TestMission& mission_;
    const MapGenerator& generator_;
    PlayerHands hands_{mission_};
    PlayerView view_{generator_};
    PlayerTactics tactics_{generator_, view_};
    std::map<const UnitCharacter*, HexPoint> errands_;
};
