// How the test player judges a cell and a blow. It looks no further than the enemy's next move. Worth is in hit points.
#pragma once

#include "support/player_view.h"

// Both references are kept, not copied, so the generator and the view must outlive this object.
// The enemies judged are those that the view's last Look found, so Look has to run again after
// anything moves or dies.
class PlayerTactics {
public:
    // Names the cell to go to but not whom to hit: `strikes` only says that some enemy is worth a
    // blow from there.
    struct Plan {
        HexPoint cell;
        bool strikes = false;
    };

    PlayerTactics(const MapGenerator& generator, const PlayerView& view) : generator_(generator), view_(view) {}

    // Scores every cell in moving range as the best single blow from it, plus what the place is
    // worth, minus part of the danger, plus the way gained towards the nearest goal.
    Plan BestPlan(const UnitCharacter& unit, const PointList& goals) const {
        const Access& access = generator_.access;
        const std::vector<int> distances = view_.Distances(unit, goals);
        // With no cell in range the unit stays where it is and does not strike.
        Plan best{unit.myPoint};
        float bestWorth = -1e9f;
        for (const HexPoint cell : FindPointsInRange(generator_.grid, unit.myPoint, unit.NumberOfMoves,
                                                     access.TestFor(unit), access.CostFor(unit))) {
            // Starts at zero, so a blow with a negative worth counts as no blow.
            float blow = 0;
            for (const UnitCharacter* enemy : view_.enemies) {
                if (Reaches(unit, cell, *enemy)) blow = std::max(blow, BlowWorth(unit, cell, *enemy));
            }
            // Positive when the cell is nearer to a goal. A drop from 9 to 5 gives 4, which adds
            // 6.4 on a quiet cell but only 0.8 where there is a blow to strike.
            const int progress = distances[unit.numberInGrid] - distances[view_.Index(cell)];
            const float worth = blow + PlaceWorth(unit, cell) - kCaution * Danger(unit, cell) +
                                (blow > 0 ? kHasteInBattle : kHaste) * progress;
            // Of equally good cells the first one found stays.
            if (worth <= bestWorth) continue;
            best = {cell, blow > 0};
            bestWorth = worth;
        }
        return best;
    }

    // Zero or less when the answer would hurt too much.
    float BlowWorth(const UnitCharacter& unit, HexPoint from, const UnitCharacter& enemy) const {
        const float damage = Damage(unit, from, enemy, enemy.myPoint);
        // A dead enemy does not answer, so nothing is taken off. Damage 8 against 5 health gives
        // 10 + 4 + 5 = 19.
        if (damage >= enemy.currentHealth) return kKill + damage / 2 + enemy.currentHealth;
        const bool isAnswered = HexDistance(from, enemy.myPoint) <= 1 && enemy.MinAttackRange == 0;
        const float answer = isAnswered ? Damage(enemy, enemy.myPoint, unit, from) : 0;
        if (answer >= unit.currentHealth) return 0;
        // The share of the enemy's health that is taken raises the worth. Damage 6 against 12
        // health with an answer of 5 gives 6 * 2 - 4 = 8.
        return damage * (1.5f + damage / enemy.currentHealth) - answer * 0.8f;
    }

private:
    static constexpr float kKill = 10, kCaution = 0.3f, kHaste = 1.6f, kHasteInBattle = 0.2f;

    // Neighbours and artillery need no free line of sight; everyone else does once the range fits.
    bool Reaches(const UnitCharacter& unit, HexPoint from, const UnitCharacter& enemy) const {
        const int distance = HexDistance(from, enemy.myPoint);
        if (distance < unit.MinAttackRange || distance > unit.MaxAttackRange) return false;
        if (distance <= 1 || unit.IsArtillery()) return true;
        return enemy.IsAirUnit() ? generator_.sight.CheckIfCellCanBeTargetUsingRaycastForAirUnit(from, enemy.myPoint)
                                 : generator_.sight.CheckIfCellCanBeTargetUsingRaycast(from, enemy.myPoint);
    }

    // On average, with both on those cells.
    float Damage(const UnitCharacter& attacker, HexPoint from, const UnitCharacter& defender, HexPoint at) const {
        // A wall counts only on the side of `here` that faces `there`, so one function serves both
        // the attacker and the defender.
        const auto wall = [&](HexPoint here, HexPoint there) {
            const WalkableCell& cell = generator_.Cell(here);
            return cell.HasTerranWallFromDirection(GetDirectionOfTheMovementBetweenTwoPoins(here, there))
                       ? cell.GetDefenseFromWall()
                       : 0;
        };
        int attack = attacker.GetAttackVs(defender.typeOfUnit), coins = defender.GetDefense();
        // Must come before the terrain is added, or a hill would give an attack to a unit that has
        // none against this type.
        if (attack == 0) return 0;
        if (!attacker.IsAirUnit()) attack += generator_.Cell(from).GetAttackFromTile() + wall(from, at);
        if (!defender.IsAirUnit()) coins += generator_.Cell(at).GetCoverFromTile() + wall(at, from);
        // Each defence coin takes off half a point: attack 7 against 3 coins leaves 5.5.
        return std::max(0.f, attack - coins / 2.f);
    }

    // Adds up the enemies that could have the cell in range after a move, counted in plain cells
    // without regard to terrain. One that has to move first counts for 0.6 of its damage.
    float Danger(const UnitCharacter& unit, HexPoint cell) const {
        float damage = 0;
        for (const UnitCharacter* enemy : view_.enemies) {
            const int beyondRange = HexDistance(cell, enemy->myPoint) - enemy->MaxAttackRange;
            if (beyondRange > enemy->GetMaxNumberOfMoves()) continue;
            damage += Damage(*enemy, enemy->myPoint, unit, cell) * (beyondRange > 0 ? 0.6f : 1);
        }
        // Once the sum is deadly, more enemies make it no worse: a unit with 10 health gets 15.
        return damage >= unit.currentHealth ? unit.currentHealth + kKill / 2 : damage;
    }

    // Neutral places count like enemy ones, so an HQ draws a ground unit far more strongly than a
    // city does.
    float PlaceWorth(const UnitCharacter& unit, HexPoint cell) const {
        const Location* place = generator_.locations.GetLocationWithPoint(cell);
        if (!place || unit.IsAirUnit()) return 0;
        if (place->belongToPlayer != PlayerView::kHuman) return place->IsHQ() ? 40 : 6;
        return place->IsHQ() ? -8 : 0;  // it would stand in the recruits' way
    }

    const MapGenerator& generator_;
    const PlayerView& view_;
};
