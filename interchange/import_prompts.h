#pragma once

#include "scoring/scorer_prompts.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The scorer's answers while a play of an event file is entered through
// the scoring engine: the importer writes down what the play did before
// pressing the panel's buttons, and every question the engine asks is
// answered from that note, as a scorer reading the play would answer it.
class ImportPrompts : public ScorerPrompts {
public:
    // What became of one runner on the play, by the name the engine shows.
    struct RunnerPlan {
        int16_t to = 0; // the base he ends on (4 scored)
        bool out = false;
        OutCode outCode = OutCode::TaggedOut;
        std::vector<PositionCode> fielders;
    };

    // The note for the next play; `clear()` forgets the last one.
    void clear();
    std::map<std::string, RunnerPlan> runners;
    std::vector<PositionCode> batterFielders;
    std::optional<PositionCode> errorFielder;
    std::optional<HitLocation> hitLocation;
    bool strikeOutLooking = false;
    // The pitchers of record, by name; empty for none.
    std::string winningName, saveName, losingName;

    // Messages the engine showed that a scorer would have to act on; the
    // importer counts them.
    std::vector<std::string> warnings;

    void showMessage(const std::string& caption, const std::string& text,
                     MessageIcon icon) override;
    bool askYesNo(const std::string& caption, const std::string& text, MessageIcon icon) override;
    std::optional<int> choosePitcher(const std::vector<std::string>& rows) override;
    RunnerBaseAnswer askRunnerBase(const std::string& runnerName, int16_t base,
                                   bool outOffered) override;
    std::optional<OutCode> askRunnerOut(const std::string& runnerName) override;
    std::vector<PositionCode> otherOutFielders(const std::string& runnerName) override;
    std::vector<PositionCode> enterFielders() override;
    std::optional<PositionCode> chargeError() override;
    std::optional<HitLocation> askHitLocation() override;
    std::optional<std::vector<int>> chooseOtherOuts(const std::string& caption,
                                                    const std::vector<std::string>& rows,
                                                    int most) override;
    std::optional<GameOverChoice>
    chooseGameOver(const std::vector<std::string>& winningRows,
                   const std::vector<std::string>& saveRows,
                   const std::vector<std::string>& losingRows) override;

private:
    std::optional<std::vector<PositionCode>> m_runnerOutFielders;
};

// "643" or "5E3" as the positions that handled the ball, in order; the
// erring fielder after 'E' is left out, unknown fielders ('?') too, and a
// fielder already in the chain before is not repeated but as the last.
std::vector<PositionCode> handlersOf(const std::string& chain);

// The handlers an at-bat's four fielders hold: the first three who threw
// and the one who made the putout ("94564": 9-4-5-4).
std::vector<PositionCode> fieldersOf(const std::string& chain);

// The throwers beyond those four, whose assists the record keeps apart
// ("94564": the shortstop); empty for a chain of four handlers or fewer.
std::vector<PositionCode> throwsBeyondFour(const std::string& chain);

// The throw an error spoiled ("5E3", "2X3(5E4)"): the fielders before the
// 'E' and the erring fielder last, as On Base's Assist With Error keeps
// them; empty when nobody threw before the error ("E6") or the chain is not
// all known fielders within an at-bat's four.
std::vector<PositionCode> throwSpoiledBy(const std::string& chain);
