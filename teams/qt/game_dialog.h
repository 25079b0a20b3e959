#pragma once

#include "data/game_document.h"
#include "data/program_state.h"
#include "kit/qt/dialog_services.h"
#include "teams/game_header.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class Sound;

// "Edit Game Information": the game header, the two teams and the way into
// play. It works on the game handed in: OK (1) and Start Game (1001) store
// the header and rebuild the starting lineups; the caller writes the file
// and, on Start Game, scores the game. Cancel (2) keeps only team changes.
class TGameDialog : public ModalDialog {
public:
    static constexpr int kStartGame = 1001;

    TGameDialog(QWidget* parent, GameDocument& game, ProgramValues& values, Sound& sound);

    void accept() override;

private:
    void showGameInfo();
    void showTeamSummaries();
    GameHeaderTexts shownTexts() const;
    bool headerReadable();
    void storeGameInfo();
    QWidget* rulesBox();
    void spinSeason(bool up);
    void selectTeam(Side side);
    void editTeam(Side side);
    void startGame();
    bool& chosen(Side side) { return side == Side::Home ? m_homeChosen : m_visitingChosen; }

    GameDocument& m_game;
    ProgramValues& m_values;
    Sound& m_sound;
    GameInfo m_header; // what the edits show until it is stored
    bool m_homeChosen;
    bool m_visitingChosen;
    QLineEdit* m_date;
    QLineEdit* m_time;
    QLineEdit* m_season;
    QLineEdit* m_field;
    std::array<QLineEdit*, 4> m_umpires{};
    QSpinBox* m_innings;
    int16_t m_shownUsual = 0;
    int m_inningsShown = 0;
    QComboBox* m_placed;
    QSpinBox* m_placedFrom;
    QLabel* m_homeSummary;
    QLabel* m_visitorSummary;
};
