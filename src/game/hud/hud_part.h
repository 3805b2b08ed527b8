// The base of the HUD's parts. "The player" is the current human, who stays on the HUD while CPU players act.
#pragma once

class GameManager;
class MapGenerator;
class UnitCharacter;
struct PlayerInfo;

namespace ui {
class Element;
class Image;
class Text;
}  // namespace ui

namespace theme {
class Button;
class Dialog;
class Stat;
}  // namespace theme

class HudPart {
public:
    explicit HudPart(GameManager& manager);
    HudPart(const HudPart&) = delete;
    HudPart& operator=(const HudPart&) = delete;

protected:
    static constexpr float kScreenMargin = 16;
    static constexpr float kCornerWidth = 320, kCornerHeight = 184;  // the bottom right: unit cycler and End Turn

    PlayerInfo* Player() const;  // null between games
    UnitCharacter* Selected() const;
    bool CanAct() const;  // a game is on, and it is the player's turn
    bool CanAfford(int price) const;
    void ShowPrice(ui::Text& label, int price) const;  // in red when he cannot

    void PlayClick() const;
    void Refuse() const;

    GameManager& manager;
    MapGenerator& generator;
};
