#pragma once

#include "data/at_bat.h"
#include "data/player.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Every question the scoring rules and the start-of-game checks ask the
// scorer goes through this interface: the desktop program answers with
// dialogs and message boxes, tests and kvbtool answer from a script. Texts
// are UTF-8.

enum class MessageIcon { None, Exclamation, Question, Information };

// What the runner diamond ("%s Goes To ?") gave back.
struct RunnerBaseAnswer {
    enum class Kind { Base, Out, Closed };
    Kind kind = Kind::Closed; // Closed: the box was shut without a choice
    int16_t base = 0;         // 1..4 for Kind::Base

    static RunnerBaseAnswer toBase(int16_t base) { return {Kind::Base, base}; }
    static RunnerBaseAnswer out() { return {Kind::Out, 0}; }
    static RunnerBaseAnswer closed() { return {}; }
};

// A click on the field picture of the Current Batter panel, in the view's
// coordinates.
struct HitLocation {
    int16_t x = kNoHitX;
    int16_t y = kNoHitY;
};

// The rows picked in the three lists of the Game Over dialog (0-based); an
// empty entry leaves that decision to nobody.
struct GameOverChoice {
    std::optional<int> winning;
    std::optional<int> save;
    std::optional<int> losing;
};

class ScorerPrompts {
public:
    virtual ~ScorerPrompts() = default;

    // A message box with an OK button.
    virtual void showMessage(const std::string& caption, const std::string& text,
                             MessageIcon icon) = 0;
    // A question with Yes and No buttons; true for Yes.
    virtual bool askYesNo(const std::string& caption, const std::string& text,
                          MessageIcon icon) = 0;
    // "Select Pitcher": one row a pitcher of the roster ("21, Hal Finn").
    // The row chosen, or empty when the scorer closed the box without one.
    virtual std::optional<int> choosePitcher(const std::vector<std::string>& rows) = 0;

    // The scoring dialogs below. A prompter that has no such dialog (the
    // start-of-game checks need none) answers as if it was closed without a
    // choice.

    // The runner diamond, caption "<runner> Goes To ?": a base at or beyond
    // `base` (the runner's present base), Out when `outOffered`, or Closed.
    virtual RunnerBaseAnswer askRunnerBase(const std::string& runnerName, int16_t base,
                                           bool outOffered) {
        (void)runnerName, (void)base, (void)outOffered;
        return RunnerBaseAnswer::closed();
    }
    // The same for a runner the extra-inning rule put on base, whom the
    // diamond on screen marks as such; answered alike everywhere else.
    virtual RunnerBaseAnswer askPlacedRunnerBase(const std::string& runnerName, int16_t base,
                                                 bool outOffered) {
        return askRunnerBase(runnerName, base, outOffered);
    }
    // The Runner Out dialog for the named runner: one of the runner-out
    // codes, or empty for Cancel.
    virtual std::optional<OutCode> askRunnerOut(const std::string& runnerName) {
        (void)runnerName;
        return std::nullopt;
    }
    // "Enter Fielders": the positions clicked, in order (at most four are
    // taken), then OK.
    virtual std::vector<PositionCode> enterFielders() { return {}; }
    // "Charge Error to ?": the position clicked, or empty when OK was
    // pressed without a click.
    virtual std::optional<PositionCode> chargeError() { return std::nullopt; }
    // "Where was ball hit?": the click on the field picture, or empty when
    // the capture ended without one.
    virtual std::optional<HitLocation> askHitLocation() { return std::nullopt; }
    // The other-out picker: between 1 and `most` rows (0-based, in the order
    // picked), or empty for Cancel.
    virtual std::optional<std::vector<int>>
    chooseOtherOuts(const std::string& caption, const std::vector<std::string>& rows, int most) {
        (void)caption, (void)rows, (void)most;
        return std::nullopt;
    }
    // The fielders who put out a runner picked as another out of a double
    // or triple play, in order, when the play's record names them apart
    // (an imported "64(1)3"). The panel asks nothing: on screen the
    // batter's chain stands for the whole play.
    virtual std::vector<PositionCode> otherOutFielders(const std::string& runnerName) {
        (void)runnerName;
        return {};
    }
    // "Indicate Fielder": which of the players who held a position is
    // meant; a row of `rows` (0-based).
    virtual int indicateFielder(const std::vector<std::string>& rows) {
        (void)rows;
        return 0;
    }
    // The Game Over dialog: the choices of OK, or empty when it was closed
    // without OK.
    virtual std::optional<GameOverChoice>
    chooseGameOver(const std::vector<std::string>& winningRows,
                   const std::vector<std::string>& saveRows,
                   const std::vector<std::string>& losingRows) {
        (void)winningRows, (void)saveRows, (void)losingRows;
        return std::nullopt;
    }
};
