/*
 * Drives the scoring engine from a text script in place of a panel and its dialogs. runScore loads
 * the script and the game, builds a ScoringContext around them and hands the loop to Replay, which
 * turns one action line at a time into a call on the loop or on the current batter's session.
 * Replay and ScriptPrompts draw on the same ScriptReader, so the answers to an action's questions
 * have to follow that action in the script. A line that cannot be carried out goes to stopAt, and
 * runScore ends the run when it catches ScriptStopped, without reaching its closing save.
 */
#include "commands.h"
#include "data/cp1252.h"
#include "data/file_access.h"
#include "data/game_file.h"
#include "flow/game_save.h"
#include "flow/inning_marks.h"
#include "flow/scoring_loop.h"
#include "score_names.h"
#include "score_prompts.h"
#include "score_roster_actions.h"
#include "score_script.h"
#include "scoring/batter_out.h"
#include "scoring/modify_at_bat.h"
#include "teams/starting_pitcher.h"

#include <charconv>
#include <iostream>
#include <map>
#include <sstream>

// kvbtool score [--no-hit-to] GAME.gam SCRIPT
//
// Opens the game as Edit Game does, starts scoring as Start Game does and
// replays SCRIPT, one step a line:
//
//   strike  ball  foul  rbi  earned  outup  outdown  clearlast  clearall
//   viewfielders  viewrunners  next  prev  nextinning  previnning  stop
//   onbase REACH|cancel        out OUT|cancel        advance WHY|cancel
//   jump INDEX  save  saveas PATH  delete-last-atbat
//   mark-forward  mark-backward  mark-delete
//   modify-atbat FIELD NAME [FIELD NAME]...
//   lineup  courtesy-batter NAME  courtesy-runner NAME  undo-sub
//   add-player NAME POSITION UNIFORM SIDE  modify-player
//                              (score_roster_actions.h)
//   > ANSWER                   the answer to the question asked next
//
// Every message and question is printed on standard output. When the script
// ends while scoring goes on, the game is saved as Save does.

namespace {

constexpr const char* kScoreUsage = "usage: kvbtool score [--no-hit-to] GAME.gam SCRIPT";
// Far beyond any scorer's session: a longer file is not a script.
constexpr std::size_t kMaxScriptSize = 16u * 1024u * 1024u;

// kvbtool plays no sound.
class Silence : public Sound {
public:
    void playClip(SoundClip) override {}
};

// Gives the single word after the action. It needs a line that holds at least the action word,
// since the error text reads words[0]. The reference points into the line, so it is good only as
// long as the line is.
const std::string& choiceWord(const ScriptLine& line) {
    if (line.words.size() != 2) {
        stopAt(line, line.words[0] + " needs one choice");
    }
    return line.words[1];
}

// Extra words are refused rather than ignored, so "strike 2" stops the run instead of counting one
// strike.
void expectAlone(const ScriptLine& line) {
    if (line.words.size() != 1) {
        stopAt(line, line.words[0] + " takes nothing after it");
    }
}

// Replays the actions of the script on the loop, one panel at a time.
class Replay {
public:
    Replay(ScoringLoop& loop, ScriptReader& script) : m_loop(loop), m_script(script) {}

    // The first turn is opened here and later ones by close(), so a turn is open whenever act() is
    // called. A script without actions still starts the loop and opens a turn.
    void run() {
        m_loop.start();
        m_loop.beginTurn();
        while (!m_script.atEnd()) {
            const ScriptLine& line = m_script.nextAction();
            // Tested before the line is acted on: once an action has ended scoring there is no
            // turn left to act in, and a further action line is an error even if it is only
            // "save".
            if (!m_loop.running()) {
                stopAt(line, "scoring has ended");
            }
            act(line);
        }
    }

    // The write at the loop's end, when it has ended.
    std::optional<FileResult> finished;

private:
    // Ends the turn with the given result, then either opens the next one or, when that result
    // ended scoring, lets the loop finish and keeps the outcome for runScore. Actions that leave
    // the at-bat have to come through here, or the loop would have no open turn for the next line.
    void close(CurrentBatterResult result) {
        m_loop.endTurn(result);
        if (m_loop.running()) {
            m_loop.beginTurn();
        } else {
            finished = m_loop.finish();
        }
    }

    void act(const ScriptLine& line) {
        const std::string& word = line.words[0];
        // Fetched again for each line, because the line before may have closed its turn and begun
        // another.
        CurrentBatterSession& panel = m_loop.session();
        // The three tables hold the actions that take no argument, grouped by what they are called
        // on: the panel, the panel followed by a change of turn, and the loop. A new action of one
        // of these kinds needs only a row here, with its key in lower case.
        const std::map<std::string, void (CurrentBatterSession::*)()> buttons = {
            {"strike", &CurrentBatterSession::strike},
            {"ball", &CurrentBatterSession::ball},
            {"foul", &CurrentBatterSession::foul},
            {"rbi", &CurrentBatterSession::rbi},
            {"earned", &CurrentBatterSession::earnedRun},
            {"outup", &CurrentBatterSession::outNumberUp},
            {"outdown", &CurrentBatterSession::outNumberDown},
            {"clearlast", &CurrentBatterSession::clearLast},
            {"clearall", &CurrentBatterSession::clearAll},
            {"viewfielders", &CurrentBatterSession::toggleViewFielders},
            {"viewrunners", &CurrentBatterSession::toggleViewRunners},
        };
        const std::map<std::string, CurrentBatterResult> navigation = {
            {"next", CurrentBatterResult::NextAtBat},
            {"prev", CurrentBatterResult::PreviousAtBat},
            {"nextinning", CurrentBatterResult::NextInning},
            {"previnning", CurrentBatterResult::PreviousInning},
        };
        const std::map<std::string, bool (*)(ScoringLoop&)> marks = {
            {"mark-forward", moveMarkForward},
            {"mark-backward", moveMarkBackward},
            {"mark-delete", deleteLastMark},
            {"delete-last-atbat", deleteLastAtBat},
        };
        // Actions match without regard to case, so "NextInning" finds "nextinning". The cast to
        // unsigned char is needed because tolower is undefined for negative values, which bytes of
        // UTF-8 text can be where char is signed.
        std::string key;
        for (const char c : word) {
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (const auto button = buttons.find(key); button != buttons.end()) {
            expectAlone(line);
            (panel.*button->second)();
        } else if (const auto move = navigation.find(key); move != navigation.end()) {
            expectAlone(line);
            // The turn is closed with what navigate returns, not with the direction looked up, so
            // the panel has the last word on where scoring goes.
            close(panel.navigate(move->second));
        } else if (const auto mark = marks.find(key); mark != marks.end()) {
            expectAlone(line);
            mark->second(m_loop);
        } else if (key == "onbase") {
            onBase(line, panel);
        } else if (key == "out") {
            out(line, panel);
        } else if (key == "advance") {
            advance(line, panel);
        } else if (key == "stop") {
            expectAlone(line);
            // stopGame may return nothing; then the turn stays open and the script goes on in the
            // same at-bat.
            if (const auto result = panel.stopGame()) {
                close(*result);
            }
        } else if (key == "jump") {
            jump(line);
        } else if (key == "save") {
            expectAlone(line);
            saveGame(m_loop);
        } else if (key == "saveas") {
            saveGameAs(m_loop, choiceWord(line));
        } else if (key == "modify-atbat") {
            modify(line);
        } else if (replayRosterAction(key, line, m_loop, m_script, std::cout)) {
        } else {
            // Reached only when replayRosterAction did not take the word either. The word is
            // quoted as the script wrote it, not in lower case.
            stopAt(line, quoted(word) + " is not an action");
        }
    }

    void onBase(const ScriptLine& line, CurrentBatterSession& panel) {
        const std::string& choice = choiceWord(line);
        // The name is checked before the button is pressed, so a misspelt choice stops the run
        // with the panel untouched. "cancel" leaves code empty.
        const auto code = reachCodeNamed(choice);
        if (!code && !sameWord(choice, "cancel")) {
            stopAt(line, quoted(choice) + " is not an On Base choice");
        }
        // The button is pressed even for "cancel", as the press itself may act or ask. The choice
        // is passed on only if the press returned true; otherwise it is dropped without an error.
        if (panel.pressOnBase() && code) {
            panel.chooseOnBase(*code);
        }
    }

    void out(const ScriptLine& line, CurrentBatterSession& panel) {
        const std::string& choice = choiceWord(line);
        const auto code = outCodeNamed(choice);
        const bool cancel = sameWord(choice, "cancel");
        if (!code && !cancel) {
            stopAt(line, quoted(choice) + " is not an out");
        }
        // Which dialog opens is decided by the press, so the name can be checked against that
        // dialog's own choices only afterwards. Before the press it is known only to be some out
        // or "cancel".
        switch (panel.pressOut()) {
        case OutDialog::None:
            return;
        case OutDialog::BatterOut:
            if (cancel) {
                return;
            }
            // Dereferencing code is sound here: a line with neither a code nor "cancel" was
            // stopped above, and "cancel" has just returned.
            if (!isBatterOutChoice(*code)) {
                stopAt(line, quoted(choice) + " is not a Batter Out choice");
            }
            panel.chooseBatterOut(*code);
            return;
        case OutDialog::RunnerOut:
            if (cancel) {
                return;
            }
            if (!isRunnerOutChoice(*code)) {
                stopAt(line, quoted(choice) + " is not a Runner Out choice");
            }
            panel.chooseRunnerOut(*code);
            return;
        }
    }

    void advance(const ScriptLine& line, CurrentBatterSession& panel) {
        const std::string& choice = choiceWord(line);
        const auto code = advanceChoiceNamed(choice);
        if (!code && !sameWord(choice, "cancel")) {
            stopAt(line, quoted(choice) + " is not a Runner Advance choice");
        }
        // As with On Base, "cancel" still presses the button, and a choice counts only when the
        // press returned true.
        if (panel.pressAdvance() && code) {
            panel.chooseAdvance(*code);
        }
    }

    void jump(const ScriptLine& line) {
        const std::string& word = choiceWord(line);
        int index = -1;
        // from_chars stops at the first character that is not part of the number, so the end
        // pointer is compared too: "3x" is refused, not read as 3. A minus sign is accepted, which
        // is why index < 0 is tested before the cast to an unsigned size.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), index);
        const auto count = m_loop.context().battingAtBats().size();
        if (error != std::errc() || end != word.data() + word.size() || index < 0 ||
            static_cast<std::size_t>(index) >= count) {
            stopAt(line, quoted(word) + " is not an at-bat of the side at bat (0 to " +
                             std::to_string(static_cast<int>(count) - 1) + ")");
        }
        // The target is set first, since closing the turn with JumpToAtBat is what makes the loop
        // move on. With 12 at-bats, the indexes 0 to 11 are accepted.
        m_loop.jumpToAtBat(static_cast<int16_t>(index));
        close(CurrentBatterResult::JumpToAtBat);
    }

    // Reads all the pairs into choices before changing anything, so an unknown field or name in a
    // later pair leaves the at-bat as it was.
    void modify(const ScriptLine& line) {
        static const std::map<std::string, ModifyField> fields = {
            {"batter", ModifyField::Batter},     {"runner", ModifyField::Runner},
            {"pitcher", ModifyField::Pitcher},   {"fielder1", ModifyField::Fielder1},
            {"fielder2", ModifyField::Fielder2}, {"fielder3", ModifyField::Fielder3},
            {"fielder4", ModifyField::Fielder4}, {"error1", ModifyField::Error1},
            {"error2", ModifyField::Error2},     {"error3", ModifyField::Error3},
            {"error4", ModifyField::Error4}};
        // The action word plus whole pairs makes an odd count: one pair is 3 words, two are 5. An
        // even count means a field without its name.
        if (line.words.size() < 3 || line.words.size() % 2 == 0) {
            stopAt(line, "modify-atbat needs FIELD NAME pairs");
        }
        ScoringContext& context = m_loop.context();
        const Team& batting = context.document.team(context.battingSide());
        const Team& fielding = context.document.team(context.fieldingSide());
        std::vector<ModifyChoice> choices;
        for (std::size_t i = 1; i + 1 < line.words.size(); i += 2) {
            std::string key;
            for (const char c : line.words[i]) {
                key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            const auto field = fields.find(key);
            if (field == fields.end()) {
                stopAt(line, quoted(line.words[i]) + " is not a field of Modify At Bat Details");
            }
            ModifyChoice choice{field->second, std::nullopt};
            const std::string& name = line.words[i + 1];
            // A name of one single space stands for no player: rosterIndex stays empty and the
            // roster is not searched.
            if (name != " ") {
                // The field decides whose roster is searched. Names are compared in UTF-8, the
                // script's encoding, and must match exactly, case included; of two players with
                // the same name the first is taken.
                const Team& team = listsBattingRoster(field->second) ? batting : fielding;
                for (int p = 0; p < team.playerCount(); ++p) {
                    if (utf8FromCp1252(textOf(team.players[static_cast<std::size_t>(p)].name)) ==
                        name) {
                        choice.rosterIndex = p;
                        break;
                    }
                }
                if (!choice.rosterIndex) {
                    stopAt(line, quoted(name) + " is not on the roster of " + line.words[i]);
                }
            }
            choices.push_back(choice);
        }
        modifyAtBat(m_loop.workingAtBat(), batting, fielding, choices);
        context.repaint.repaint(RepaintArea::AtBatView);
    }

    ScoringLoop& m_loop;
    ScriptReader& m_script;
};

} // namespace

// Options may stand before, between or after the two paths. Problems with the arguments, script or
// game are reported before the loop is built.
int runScore(const std::vector<std::string>& args) {
    bool hitTo = true;
    std::vector<std::string> paths;
    for (const auto& arg : args) {
        if (arg == "--no-hit-to") {
            hitTo = false;
        } else if (arg.starts_with("--")) {
            return fail("score: unknown option '" + arg + "' (" + kScoreUsage + ")");
        } else {
            paths.push_back(arg);
        }
    }
    if (paths.size() != 2) {
        return fail(std::string("score: a game and a script are needed (") + kScoreUsage + ")");
    }
    const std::string& gamePath = paths[0];
    std::vector<uint8_t> scriptBytes;
    if (const FileResult readScript =
            readWholeFile(paths[1], kMaxScriptSize, "script", scriptBytes);
        !readScript) {
        return fail("score: " + readScript.reason());
    }
    const std::string scriptText(scriptBytes.begin(), scriptBytes.end());

    ProgramValues values;
    values.settings.soundOn = 0;
    values.settings.hitToOn = hitTo ? 1 : 0;
    GameDocument document;
    // As Edit Game: the saved scoring position becomes the program's.
    const FileResult read = readGameFile(document, gamePath, true, values);
    if (!read) {
        return fail(read.reason());
    }

    Silence silence;
    NoRepaint noRepaint;
    try {
        ScriptReader script(scriptText);
        ScriptPrompts prompts(script, std::cout);
        ScoringContext context{document, values, prompts, silence, noRepaint};
        // As Start Game: a game set up before its first pitch gets back the
        // pitchers its file could not hold.
        if (!restoreStartingPitchers(document, prompts)) {
            return fail("score: " + gamePath + " has a team without a pitcher");
        }
        values.gameActive = 1;
        ScoringLoop loop(context);
        Replay replay(loop, script);
        replay.run();
        // When scoring ended within the script, the loop has already made its write, and that
        // result is reported instead of saving a second time.
        const FileResult written = replay.finished ? *replay.finished : saveGame(loop);
        if (!written) {
            return fail(written.reason());
        }
    } catch (const ScriptStopped& stopped) {
        return fail(stopped.what());
    }
    return 0;
}
