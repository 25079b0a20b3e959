// kvbseason FOLDER [--games N] [--seed S]
//     Writes a season of N (162) nine-inning games between the River Hawks
//     and the Harbor Cats into FOLDER, game001.gam ..., each scored pitch by
//     pitch through the scoring engine, as a scorer at the panel would.
// kvbseason --bench FOLDER [--rounds R]
//     Times, in one run, reading FOLDER's games alone (on one thread, and
//     as the statistics read them: in runs on several threads) against
//     accumulating them for the Harbor Cats as kvbtool stats does (reading
//     included), and prints the processor time of each per season and the
//     ratio of the statistics to the reading they do.

#include "data/game_file.h"
#include "data/in_parallel.h"
#include "flow/scoring_loop.h"
#include "scoring/batter_out.h"
#include "scoring/half_inning.h"
#include "stats/accumulate.h"
#include "stats/stats_export.h"
#include "stats/stats_sort.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

namespace {

class Silence : public Sound {
public:
    void playClip(SoundClip) override {}
};

// Answers what the engine asks about the play the generator has chosen:
// how far the runners go, who fielded the ball, and the end of the game.
class PlayPrompts : public ScorerPrompts {
public:
    explicit PlayPrompts(std::mt19937& random) : m_random(random) {}

    int runnerAdvance = 0; // bases each runner takes on the play
    std::vector<PositionCode> fielders;

    void showMessage(const std::string&, const std::string&, MessageIcon) override {}
    bool askYesNo(const std::string& caption, const std::string&, MessageIcon) override {
        if (caption == "Strike Out Looking?") {
            return m_random() % 3 == 0;
        }
        return true; // quit, save, the game is over, the half is over
    }
    std::optional<int> choosePitcher(const std::vector<std::string>&) override { return 0; }
    RunnerBaseAnswer askRunnerBase(const std::string&, int16_t base, bool) override {
        return RunnerBaseAnswer::toBase(static_cast<int16_t>(std::min(4, base + runnerAdvance)));
    }
    std::vector<PositionCode> enterFielders() override { return fielders; }
    std::optional<std::vector<int>> chooseOtherOuts(const std::string&,
                                                    const std::vector<std::string>&, int) override {
        return std::vector<int>{0};
    }
    std::optional<GameOverChoice> chooseGameOver(const std::vector<std::string>& winning,
                                                 const std::vector<std::string>&,
                                                 const std::vector<std::string>& losing) override {
        return GameOverChoice{winning.empty() ? std::nullopt : std::optional(0), std::nullopt,
                              losing.empty() ? std::nullopt : std::optional(0)};
    }

private:
    std::mt19937& m_random;
};

PositionCode position(int number) {
    return static_cast<PositionCode>(number);
}

// Nine regulars and a staff of five starters; `starter` pitches and bats
// ninth today.
Team club(const std::string& name, const std::vector<std::string>& names, int starter) {
    Team team;
    setText(team.header.name, name);
    setText(team.header.coach, name + " Coach");
    setText(team.header.manager, name + " Manager");
    const int fielding[] = {8, 4, 6, 3, 9, 5, 7, 2};
    for (int slot = 0; slot < 8; ++slot) {
        Player player;
        setText(player.name, names[static_cast<std::size_t>(slot)]);
        player.uniformNumber = static_cast<int16_t>(slot + 1);
        player.position = position(fielding[slot]);
        player.battingOrder = static_cast<int16_t>(slot + 1);
        team.addPlayer(player);
    }
    for (int p = 0; p < 5; ++p) {
        Player pitcher;
        setText(pitcher.name, names[static_cast<std::size_t>(8 + p)]);
        pitcher.uniformNumber = static_cast<int16_t>(30 + p);
        pitcher.position = p == starter ? PositionCode::Pitcher : PositionCode::Bench;
        pitcher.battingOrder = static_cast<int16_t>(p == starter ? 9 : 0);
        team.addPlayer(pitcher);
        if (p == starter) {
            team.pitcher = pitcher;
        }
    }
    return team;
}

const std::vector<std::string> kHawks = {
    "Lou Pell", "Al Reyes", "Ty Moss",   "Big Dunn", "Ray Cole", "Ed Park",  "Jim Roe",
    "Kit Bane", "Hal Finn", "Sal Ortiz", "Max Lowe", "Rod Hale", "Cy Brandt"};
const std::vector<std::string> kCats = {"Ann Lee",  "Bea Cruz", "Cal Wynn", "Dot Fay",  "Eve Diaz",
                                        "Flo Hart", "Gus Ames", "Hy Nash",  "Ike Lund", "Jo Pratt",
                                        "Lu Voss",  "Mo Tate",  "Ned Ruiz"};

int runsOf(const GameDocument& game, Side side) {
    const auto& atBats = game.atBats(side);
    return static_cast<int>(
        std::count_if(atBats.begin(), atBats.end(), [](const AtBat& a) { return a.scored != 0; }));
}

// One plate appearance on the open panel: a few pitches, then how it ended.
// Returns the outs it made.
int playAppearance(ScoringLoop& loop, PlayPrompts& prompts, std::mt19937& random, int outs) {
    CurrentBatterSession& panel = loop.session();
    const auto roll = [&random](int sides) { return static_cast<int>(random() % sides); };
    int balls = 0;
    int strikes = 0;
    for (int pitch = roll(5); pitch > 0; --pitch) {
        const int kind = roll(3);
        if (kind == 0 && balls < 3) {
            panel.ball();
            ++balls;
        } else if (kind == 1 && strikes < 2) {
            panel.strike();
            ++strikes;
        } else {
            panel.foul();
            strikes = std::max(strikes, std::min(2, strikes + 1));
        }
    }
    const int outcome = roll(100);
    if (outcome < 20) { // strikeout
        while (strikes++ < 3) {
            panel.strike();
        }
        return 1;
    }
    if (outcome < 29) { // walk
        while (balls++ < 4) {
            panel.ball();
        }
        return 0;
    }
    if (outcome < 53) { // a hit
        const ReachCode hits[] = {ReachCode::Single,  ReachCode::Single,  ReachCode::Single,
                                  ReachCode::Single,  ReachCode::Single,  ReachCode::Bunt,
                                  ReachCode::Double,  ReachCode::Double,  ReachCode::Triple,
                                  ReachCode::HomeRun, ReachCode::HomeRun, ReachCode::Single};
        const ReachCode hit = hits[roll(12)];
        prompts.runnerAdvance = hit == ReachCode::Double ? 2 : hit == ReachCode::Triple ? 3 : 1;
        if (panel.pressOnBase()) {
            panel.chooseOnBase(hit);
        }
        return 0;
    }
    // Out on a ball in play; a runner alone on first with fewer than two out
    // is doubled up now and then.
    const RunnersOnBaseList runners = RunnersOnBase(loop.context().document, loop.context().values);
    const bool alone =
        runners.count == 1 &&
        loop.context().battingAtBats()[static_cast<std::size_t>(runners.index[0])].base == 1;
    OutCode out = outcome < 78 ? OutCode::GroundOut : OutCode::FlyOut;
    prompts.runnerAdvance = 0;
    if (out == OutCode::GroundOut) {
        const int infielder = 3 + roll(4);
        prompts.fielders = {position(infielder), PositionCode::First};
        if (alone && outs < 2 && roll(3) == 0) {
            out = OutCode::GroundedIntoDoublePlay;
            prompts.fielders = {PositionCode::ShortStop, PositionCode::Second, PositionCode::First};
        }
    } else {
        prompts.fielders = {position(7 + roll(3))};
    }
    if (panel.pressOut() == OutDialog::BatterOut) {
        panel.chooseBatterOut(out);
    }
    return out == OutCode::GroundedIntoDoublePlay ? 2 : 1;
}

// Scores one game from its first pitch to the last out and writes it. The
// home team does not bat in the 9th or later when it leads, and a run that
// puts it ahead there ends the game.
bool scoreGame(GameDocument& game, const std::string& path, std::mt19937& random) {
    PlayPrompts prompts(random);
    Silence silence;
    NoRepaint repaint;
    ProgramValues values;
    values.settings.soundOn = 0;
    values.settings.hitToOn = 0;
    values.gameActive = 1;
    game.fileName = path;
    ScoringContext context{game, values, prompts, silence, repaint};
    ScoringLoop loop(context);
    loop.start();
    loop.beginTurn();
    int inning = 1;
    Side side = Side::Visitor;
    int outs = 0;
    while (loop.running()) {
        outs += playAppearance(loop, prompts, random, outs);
        const int ownRun = loop.workingAtBat().scored != 0 ? 1 : 0;
        const int home = runsOf(game, Side::Home) + (side == Side::Home ? ownRun : 0);
        const int visitors = runsOf(game, Side::Visitor) + (side == Side::Visitor ? ownRun : 0);
        const bool halfOver = outs >= 3;
        const bool gameOver =
            inning >= 9 && ((side == Side::Home && home > visitors) ||
                            (halfOver && side == Side::Visitor && home > visitors) ||
                            (halfOver && side == Side::Home && (home != visitors || inning >= 20)));
        if (gameOver) {
            if (const auto result = loop.session().stopGame()) {
                loop.endTurn(*result);
            }
            break;
        }
        if (halfOver) {
            loop.endTurn(loop.session().navigate(CurrentBatterResult::NextInning));
            outs = 0;
            inning += side == Side::Home ? 1 : 0;
            side = side == Side::Home ? Side::Visitor : Side::Home;
        } else {
            loop.endTurn(loop.session().navigate(CurrentBatterResult::NextAtBat));
        }
        loop.beginTurn();
    }
    return loop.finish().ok();
}

int generate(const std::filesystem::path& folder, int games, unsigned seed) {
    std::filesystem::create_directories(folder);
    std::mt19937 random(seed);
    for (int g = 0; g < games; ++g) {
        GameDocument game;
        const bool hawksHome = g % 2 == 1;
        Team hawks = club("River Hawks", kHawks, g % 5);
        Team cats = club("Harbor Cats", kCats, (g + 2) % 5);
        game.home = hawksHome ? hawks : cats;
        game.visitor = hawksHome ? cats : hawks;
        game.info.homeTeamName = game.home.header.name;
        game.info.visitorTeamName = game.visitor.header.name;
        game.info.dateMonth = static_cast<uint8_t>(4 + g / 30);
        game.info.dateDay = static_cast<uint8_t>(1 + g % 28);
        game.info.dateYear = 126;
        game.buildLineupHistories();
        char name[32];
        std::snprintf(name, sizeof name, "game%03d.gam", g + 1);
        if (!scoreGame(game, (folder / name).string(), random)) {
            std::cerr << "kvbseason: " << (folder / name).string() << " could not be written\n";
            return 1;
        }
    }
    return 0;
}

double processorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

std::vector<std::string> gamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".gam") {
            paths.push_back(entry.path().string());
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::size_t readAlone(const std::vector<std::string>& paths) {
    std::size_t atBats = 0;
    for (const std::string& path : paths) {
        if (const auto game = readGameAlone(path)) {
            atBats += game->homeAtBats.size() + game->visitorAtBats.size();
        }
    }
    return atBats;
}

// The files read as the statistics read them, in runs of games on several
// threads, and nothing added up: what the statistics cost beyond it is theirs.
void readAsTheStatisticsDo(const std::vector<std::string>& paths) {
    const std::vector<GameRun> runs = statisticsRuns(paths.size());
    inParallel(runs.size(), [&](std::size_t run) {
        for (std::size_t i = runs[run].first; i < runs[run].end; ++i) {
            readGameAlone(paths[i]);
        }
    });
}

// What kvbtool stats does: accumulate, sort both tables, write the shown one.
std::size_t statistics(const std::vector<std::string>& paths) {
    StatsContext context;
    setText(context.teamName, "Harbor Cats");
    for (const std::string& path : paths) {
        AddGameFile(context, path);
    }
    AccumulateStatistics(context);
    SortStatistics(context, kDefaultBattingSort);
    context.showBatting = 0;
    SortStatistics(context, kDefaultPitchingSort);
    context.showBatting = 1;
    return exportText(context).size();
}

// The two are timed in turn, round after round, so a busy machine slows both
// alike; the fastest round of each is the figure least disturbed.
int bench(const std::filesystem::path& folder, int rounds) {
    const std::vector<std::string> paths = gamesIn(folder);
    struct Figure {
        const char* what;
        double fastest = 1e9;
        double all = 0;
        void add(double seconds) {
            fastest = std::min(fastest, seconds);
            all += seconds;
        }
    };
    Figure alone{"reading the files alone, on one thread:"};
    Figure inRuns{"reading them as the statistics do:"};
    Figure stats{"statistics (reading included):"};
    std::size_t atBats = 0;
    std::size_t written = 0;
    for (int round = 0; round < rounds; ++round) {
        double start = processorSeconds();
        atBats = readAlone(paths);
        alone.add(processorSeconds() - start);
        start = processorSeconds();
        readAsTheStatisticsDo(paths);
        inRuns.add(processorSeconds() - start);
        start = processorSeconds();
        written += statistics(paths);
        stats.add(processorSeconds() - start);
    }
    std::printf("%zu games, %zu at-bats, %d rounds of each\n", paths.size(), atBats, rounds);
    for (const Figure* figure : {&alone, &inRuns, &stats}) {
        std::printf("%-40s fastest %.2f ms, mean %.2f ms of processor time\n", figure->what,
                    figure->fastest * 1e3, figure->all / rounds * 1e3);
    }
    std::printf("statistics / reading as they do: %.2f (fastest), %.2f (mean)\n",
                stats.fastest / inRuns.fastest, stats.all / inRuns.all);
    return written > 0 ? 0 : 1;
}

int usage() {
    std::cerr << "usage: kvbseason FOLDER [--games N] [--seed S]\n"
                 "       kvbseason --bench FOLDER [--rounds R]\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool benchmark = false;
    int games = 162;
    int rounds = 20;
    unsigned seed = 1;
    std::string folder;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--bench") {
            benchmark = true;
        } else if (args[i] == "--games" && hasValue) {
            games = std::stoi(args[++i]);
        } else if (args[i] == "--rounds" && hasValue) {
            rounds = std::max(1, std::stoi(args[++i]));
        } else if (args[i] == "--seed" && hasValue) {
            seed = static_cast<unsigned>(std::stoul(args[++i]));
        } else if (!args[i].starts_with("--") && folder.empty()) {
            folder = args[i];
        } else {
            return usage();
        }
    }
    if (folder.empty()) {
        return usage();
    }
    return benchmark ? bench(folder, rounds) : generate(folder, games, seed);
}
