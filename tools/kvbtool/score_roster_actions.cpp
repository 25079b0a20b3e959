/*
 * Replays one roster action of a script by driving the same kind of dialog objects and roster
 * calls that the game's menus stand for, with the script's words in place of clicks. The entry
 * point at the end picks a helper by key. Lineup, substitution undo and player corrections each
 * build a dialog object and loop over answer lines until ok or cancel, while the courtesy and
 * add-player actions take everything from the action line itself. Words are turned into places,
 * rows, sides and codes before a call is made with them, and one that does not fit ends the replay
 * by exception.
 */
#include "score_roster_actions.h"

#include "data/cp1252.h"
#include "flow/scoring_loop.h"
#include "teams/courtesy_players.h"
#include "teams/lineup_changes.h"
#include "teams/player_corrections.h"
#include "teams/substitution_undo.h"

#include <algorithm>
#include <charconv>
#include <ostream>

namespace {

// The whole word must be a decimal number: "12" gives 12, while "12a", an empty word or a value
// too large for int gives nothing. A minus sign is accepted, so callers with a lower limit check
// it themselves.
std::optional<int> number(const std::string& word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

// A position row of the lineup lists: the code, or the "REMOVE DH" row.
int positionRow(const ScriptLine& line, const std::string& word) {
    if (sameWord(word, "RemoveDH")) {
        return kRemoveDesignatedHitterRow;
    }
    // Both names are compared without regard to case, and the lowest matching code wins.
    for (int16_t code = 0; code < kPositionCodeCount; ++code) {
        const auto position = static_cast<PositionCode>(code);
        if (sameWord(word, std::string(positionLongName(position))) ||
            sameWord(word, std::string(positionShortName(position)))) {
            return code;
        }
    }
    stopAt(line, quoted(word) + " is not a position");
}

// Shares the lookup of the lineup lists but refuses their extra row, which is no PositionCode and
// must not reach the cast.
PositionCode positionNamed(const ScriptLine& line, const std::string& word) {
    const int row = positionRow(line, word);
    if (row == kRemoveDesignatedHitterRow) {
        stopAt(line, "RemoveDH is not a roster position");
    }
    return static_cast<PositionCode>(row);
}

int16_t uniformNamed(const ScriptLine& line, const std::string& word) {
    // "00" and "0" are different uniforms, so "00" is caught before parsing and stored as -1; "0"
    // and "7" become 0 and 7. A typed "-1" fails the range check below, which leaves "00" as the
    // one way to get -1.
    if (word == "00") {
        return -1;
    }
    const auto uniform = number(word);
    if (!uniform || *uniform < 0 || *uniform > 99) {
        stopAt(line, quoted(word) + " is not a uniform number (00, 0 to 99)");
    }
    return static_cast<int16_t>(*uniform);
}

std::optional<Side> sideNamed(const std::string& word) {
    if (sameWord(word, "home")) {
        return Side::Home;
    }
    if (sameWord(word, "visitor")) {
        return Side::Visitor;
    }
    return std::nullopt;
}

std::string teamName(const Team& team) {
    return utf8FromCp1252(textOf(team.header.name));
}

// Stored names are cp1252, so each is converted to UTF-8 before it is compared with the script's
// text. The match is exact, case included, unlike that of positions and sides. If two players
// share a name, the earlier row is taken.
int rosterRowNamed(const ScriptLine& line, const Team& team, const std::string& name) {
    for (std::size_t row = 0; row < team.players.size(); ++row) {
        if (utf8FromCp1252(textOf(team.players[row].name)) == name) {
            return static_cast<int>(row);
        }
    }
    stopAt(line, quoted(name) + " is not on the roster of " + teamName(team));
}

// The words as a script writes them: names with blanks in quotes.
std::string written(const std::vector<std::string>& words) {
    std::vector<std::string> quoted;
    for (const auto& word : words) {
        quoted.push_back(word.find(' ') == std::string::npos ? word : '"' + word + '"');
    }
    return joined(quoted);
}

// Reads the dialog's next answer and prints it after the caption.
const ScriptLine& answer(ScriptReader& script, std::ostream& out, const std::string& caption) {
    // The answer is fetched before anything is printed, so a script that ends here or has an
    // action instead stops without a half-written line. The reference points into the reader's own
    // list and stays valid while later lines are read.
    const ScriptLine& line = script.nextAnswer("[" + caption + "]");
    out << "[" << caption << "] > " << written(line.words) << '\n';
    return line;
}

// The word must stand alone: "ok" matches, "ok now" does not.
bool isWord(const ScriptLine& line, const char* word) {
    return line.words.size() == 1 && sameWord(line.words[0], word);
}

void lineup(ScoringLoop& loop, ScriptReader& script, std::ostream& out) {
    ScoringContext& context = loop.context();
    LineupChanges changes(context.document, context.values);
    for (;;) {
        const ScriptLine& line = answer(script, out, "Lineup Changes");
        if (isWord(line, "ok")) {
            // A refused confirmation keeps the same object, so the choices made so far are still
            // there for the next answers to correct.
            if (changes.confirm(context, loop.workingAtBat())) {
                return;
            }
            continue;
        }
        if (isWord(line, "cancel")) {
            return;
        }
        // A single word that names no side falls through to the count check below and stops the
        // replay there.
        if (line.words.size() == 1) {
            if (const auto side = sideNamed(line.words[0])) {
                changes.showTeam(*side);
                continue;
            }
        }
        if (line.words.size() != 3) {
            stopAt(line, "Lineup Changes takes home, visitor, PLACE \"Name\" POSITION, ok or "
                         "cancel");
        }
        // A place line names no team; it applies to the one shown last, so a home or visitor
        // answer has to come before it when the other team is meant.
        const Side side = changes.shownTeam();
        // The rows the dialog shows: a 21st place keeps its player.
        const int count = std::min(changes.places(side).placeCount(), kLineupRows);
        const auto place = number(line.words[0]);
        if (!place || *place < 1 || *place > count) {
            stopAt(line, quoted(line.words[0]) + " is not a place of " +
                             teamName(changes.team(side)) + " (1 to " + std::to_string(count) +
                             ")");
        }
        PlaceChoice choice;
        // With "-" the roster row stays as PlaceChoice sets it up, and only the position is
        // chosen.
        if (line.words[1] != "-") {
            choice.rosterRow = rosterRowNamed(line, changes.team(side), line.words[1]);
        }
        choice.positionRow = positionRow(line, line.words[2]);
        // Script places count from 1 and rows from 0, so place 3 is passed as row 2.
        if (!changes.choose(side, *place - 1, choice)) {
            stopAt(line, "RemoveDH belongs to the pitcher's place only");
        }
    }
}

// Handles both courtesy actions; `batter` selects the caption and the call. The player is looked
// up on the roster of the side at bat, and "-" passes an empty row instead of a player.
void courtesy(const ScriptLine& line, ScoringLoop& loop, bool batter, std::ostream& out) {
    if (line.words.size() != 2) {
        stopAt(line, line.words[0] + " needs a player's name or -");
    }
    ScoringContext& context = loop.context();
    AtBat& working = loop.workingAtBat();
    std::optional<int> row;
    if (line.words[1] != "-") {
        row = rosterRowNamed(line, context.document.team(context.battingSide()), line.words[1]);
    }
    // Printed before the choice is made, so the caption is worked out from the at-bat as it stood
    // and anything the call prints follows it.
    out << "[" << (batter ? courtesyBatterCaption(working) : courtesyRunnerCaption(working))
        << "] > " << written({line.words[1]}) << '\n';
    if (batter) {
        chooseCourtesyBatter(context, working, row);
    } else {
        chooseCourtesyRunner(context, working, row);
    }
}

void undoSubstitution(ScoringLoop& loop, ScriptReader& script, std::ostream& out) {
    ScoringContext& context = loop.context();
    SubstitutionUndo undo(context.document);
    for (;;) {
        const ScriptLine& line = answer(script, out, "Undo Substitution");
        if (isWord(line, "ok")) {
            undo.confirm(context, loop.workingAtBat());
            return;
        }
        if (isWord(line, "cancel")) {
            return;
        }
        // The word count is tested first on both lines, so a shorter answer is never indexed past
        // its end and ends in the refusal below.
        const auto side = line.words.size() == 2 ? sideNamed(line.words[0]) : std::nullopt;
        const auto row = line.words.size() == 2 ? number(line.words[1]) : std::nullopt;
        if (!side || !row) {
            stopAt(line, "Undo Substitution takes visitor ROW, home ROW, ok or cancel");
        }
        // "home 2" removes index 1 of the home list. The prompts go along so that the removal can
        // speak to the user through the script too.
        undo.remove(*side, *row - 1, context.prompts);
    }
}

void addPlayer(const ScriptLine& line, ScoringLoop& loop) {
    if (line.words.size() != 5) {
        stopAt(line, "add-player needs \"Name\" POSITION UNIFORM home|visitor");
    }
    // Position, uniform and side are all read before the roster is touched, so a line with a bad
    // word adds nobody.
    const PositionCode position = positionNamed(line, line.words[2]);
    const int16_t uniform = uniformNamed(line, line.words[3]);
    const auto side = sideNamed(line.words[4]);
    if (!side) {
        stopAt(line, quoted(line.words[4]) + " is not home or visitor");
    }
    // A full roster is told like any message box, and the session goes on.
    ScoringContext& context = loop.context();
    // Only a refused name stops the replay; the other results are left to the prompts.
    if (addRosterPlayer(context.document, context.prompts, *side, line.words[1], position,
                        uniform) == AddedPlayer::NameRefused) {
        stopAt(line, quoted(line.words[1]) + " cannot be a player's name");
    }
}

void modifyPlayer(ScoringLoop& loop, ScriptReader& script, std::ostream& out) {
    ScoringContext& context = loop.context();
    PlayerCorrections corrections(context.document, context.values);
    for (;;) {
        const ScriptLine& line = answer(script, out, "Edit Player");
        if (isWord(line, "ok")) {
            corrections.confirm(context, loop.workingAtBat());
            return;
        }
        if (isWord(line, "cancel")) {
            return;
        }
        if (line.words.size() == 1) {
            if (const auto side = sideNamed(line.words[0])) {
                corrections.showTeam(*side);
                continue;
            }
        }
        if (line.words.size() != 3) {
            stopAt(line, "Modify Player takes home, visitor, \"Current Name\" \"New Name\" "
                         "UNIFORM, ok or cancel");
        }
        const Side side = corrections.shownTeam();
        const int row = rosterRowNamed(line, corrections.team(side), line.words[0]);
        // The uniform is parsed as an argument, so a bad one stops the replay before edit() runs.
        // The current name is sought only on the shown team.
        if (!corrections.edit(side, row, line.words[1], uniformNamed(line, line.words[2]))) {
            stopAt(line, quoted(line.words[1]) + " cannot be a player's name");
        }
    }
}

} // namespace

bool replayRosterAction(const std::string& key, const ScriptLine& line, ScoringLoop& loop,
                        ScriptReader& script, std::ostream& out) {
    // The action's own name is the first word, so a size of one means nothing follows it.
    const bool alone = line.words.size() == 1;
    if (key == "lineup" || key == "undo-sub" || key == "modify-player") {
        if (!alone) {
            stopAt(line, line.words[0] + " takes nothing after it");
        }
        if (key == "lineup") {
            lineup(loop, script, out);
        } else if (key == "undo-sub") {
            undoSubstitution(loop, script, out);
        } else {
            modifyPlayer(loop, script, out);
        }
        return true;
    }
    if (key == "courtesy-batter" || key == "courtesy-runner") {
        courtesy(line, loop, key == "courtesy-batter", out);
        return true;
    }
    if (key == "add-player") {
        addPlayer(line, loop);
        return true;
    }
    // An unknown key returns false with no script line read and nothing printed, so the caller can
    // still handle it otherwise.
    return false;
}
