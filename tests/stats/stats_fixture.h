#pragma once

#include "stats/accumulate.h"
#include "support/sample_records.h"

#include <gtest/gtest.h>
#include <initializer_list>

// A game of River Hawks at Harbor Cats built at-bat by at-bat, for the
// statistics of the Cats (the home side) unless a test says otherwise.
class StatsGame {
public:
    StatsGame() {
        game = gameReadyToStart();
        game.home.pitcher = game.home.players[9]; // "Har Reliever"
        game.visitor.pitcher = game.visitor.players[9];
    }

    // One of the Cats' at-bats, against the Hawks' pitcher.
    AtBat& cats(int inning, int slot) {
        AtBat atBat = atBatIn(inning, game.home.players[static_cast<std::size_t>(slot)]);
        atBat.pitcher = game.visitor.pitcher;
        game.homeAtBats.push_back(atBat);
        return game.homeAtBats.back();
    }
    // One of the Hawks' at-bats, against the Cats' pitcher.
    AtBat& hawks(int inning, int slot) {
        AtBat atBat = atBatIn(inning, game.visitor.players[static_cast<std::size_t>(slot)]);
        atBat.pitcher = game.home.pitcher;
        game.visitorAtBats.push_back(atBat);
        return game.visitorAtBats.back();
    }
    // Hawks' outs until they have batted `count` times in all, the last in
    // the last inning: the game lasts `innings` innings.
    void hawksBatUntil(int count, int innings = 9) {
        while (static_cast<int>(game.visitorAtBats.size()) < count) {
            AtBat& out = hawks(innings - 1, 0);
            out.isOut = 1;
            out.outCode = OutCode::FlyOut;
        }
    }

    // The Cats' statistics of this game alone (or of `games` copies of it).
    StatsContext catsStats(int games = 1) const { return statsFor("Harbor Cats", games); }
    StatsContext statsFor(const std::string& club, int games = 1) const {
        StatsContext context;
        setText(context.teamName, club);
        for (int g = 1; g <= games; ++g) {
            accumulateDocument(context, game, g);
        }
        finishStatistics(context);
        return context;
    }

    GameDocument game;
};

inline void actions(AtBat& atBat, std::initializer_list<ScoringAction> list) {
    for (const ScoringAction action : list) {
        AppendAction(atBat, action);
    }
}

inline FielderEntry fielder(const std::string& name, PositionCode position) {
    FielderEntry entry;
    entry.position = position;
    setText(entry.name, name);
    return entry;
}

template <typename Row> const Row& rowNamed(const std::vector<Row>& rows, const std::string& name) {
    for (const Row& row : rows) {
        if (textOf(row.name) == name) {
            return row;
        }
    }
    static const Row missing = [] {
        Row row;
        setText(row.name, "(missing)");
        return row;
    }();
    ADD_FAILURE() << "no row named " << name;
    return missing;
}
