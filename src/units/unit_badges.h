// The small signs around a unit. They all lie on one layer in two orders, plates and numbers, and so cost two draw
// calls.
#pragma once

#include <optional>

#include "platform/render/drawable.h"
#include "platform/render/fonts.h"

struct Sprite;

// Of the rank badges, here and in the unit panel.
inline constexpr Color kTerranRankColor{1, 0.6784314f, 0};
inline constexpr Color kBugRankColor{0.54509807f, 0, 1};

class UnitBadges final : public Drawable {
public:
    struct Sign {
        bool shown = false;
        const Sprite* sprite = nullptr;
        Color color = kWhite;
    };

    class Counter {
    public:
        void SetNumber(int number);
        int Number() const { return number_; }

        bool shown = false;

    private:
        friend class UnitBadges;

        int number_ = 0;
        std::optional<TextLayout> layout_;  // made when first drawn
    };

    explicit UnitBadges(SceneObject& object);

    void SetRank(int level, bool isBug);
    void Draw(DrawList& list) override;

    Counter HealthDisplay, MovesDisplay, TransportDisplay;
    Sign VeterancyDisplay, CommanderDisplay, lackOfFuelDisplay, lackOfAmmoDisplay;
    Color teamColor;
    bool isSpent = false;
    bool isAirborne = false, isBurrowed = false;
    float climb = 0;  // of an aircraft, over another unit

private:
    void DrawSign(DrawList& list, const Sign& sign, Vec2 position) const;
    void DrawCounter(DrawList& list, Counter& counter, const Sprite* plate, Vec2 position, float textSize) const;

    const Sprite *readyPlate_, *spentPlate_, *movesPlate_, *transportPlate_;
};
