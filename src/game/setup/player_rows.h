// The eight player slots and the rows that edit them. The records live here, so they outlast each game.
// A handler's playerNumber is its row, from 0.
#pragma once

#include "board/board_metrics.h"
#include "common/theme.h"
#include "rules/player_info.h"

class GameManager;

class PlayerRows {
public:
    PlayerRows(GameManager& manager, ui::Element& parent);
    PlayerRows(const PlayerRows&) = delete;

    // Resets every record and hides its row.
    void Clear();

    // Seats that many players, humans first, each on the start position and in the colour of his row. `adjust` then
    // has its say about each.
    void Fill(int playerCount, int credits, const std::function<void(PlayerInfo&)>& adjust);

    // Of every slot, playing or not.
    std::vector<PlayerInfo*> Records();
    std::vector<std::string> TypedNames() const;  // an empty field gives the name that it suggests

    void PressChangeTypeOfPlayer(int playerNumber);
    void PressChangeName(int playerNumber);
    void EndEditName(int playerNumber);
    void PressOnChanceCPUDifficulty(int playerNumber);
    void PressFactionAlliance(int playerNumber) { ChooseFaction(playerNumber, Faction::Terran); }
    void PressFactionCoalition(int playerNumber) { ChooseFaction(playerNumber, Faction::Bug); }
    void PressColor(int playerNumber);
    void PressOnChanceStartPos(int playerNumber);
    void PressOnChanceTeam(int playerNumber);

    // The smallest number from 0 that is below the list's size and not in it; -1 when there is none.
    static int GetValueNoOnList(const std::vector<int>& thisList);

    int numberOfPlayers = 0;
    int numberOfHumanPlayers = 1;

private:
    struct Row {
        PlayerInfo info;
        ui::Element* element;
        theme::Button* type;
        ui::InputField* name;
        ui::Dropdown* difficulty;
        theme::Button* alliance;
        theme::Button* coalition;
        ui::Image* color;
        ui::Dropdown* startPosition;
        ui::Dropdown* team;
    };

    void BuildRow(ui::Element& grid, int playerNumber);
    void ChooseFaction(int playerNumber, Faction faction);
    static void Redraw(Row& row);

    GameManager& manager_;
    ui::Element& table_;  // the rows with their titles
    std::array<Row, kMaxPlayers> PlayersList{};
};
