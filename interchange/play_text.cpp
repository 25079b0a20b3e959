/*
 * Turns the text of one play into a Play record, then works out from that record and the occupied
 * bases where the batter and the runners end up. parsePlay normalises the text and hands it to a
 * PlayReader, which moves a single position from left to right through the basic play, the
 * modifiers after '/' and the advances after '.'. The first fault stops the reading, and the
 * caller gets its message in place of a play. resolvePlay then layers its sources: the batter's
 * default base, the fielded putouts, the runner events and last the written advances, which
 * overrule what came before. Runs batted in are settled at the end, since they depend on the
 * advances taken together.
 */
#include "interchange/play_text.h"

#include "interchange/event_file.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {

// '?' is left out here, so the readers that accept an unknown fielder test for it separately.
bool isFielder(char c) {
    return c >= '1' && c <= '9';
}

// Reads the play from left to right; each read* call consumes what it
// recognises and reports a fault through `fail`.
class PlayReader {
public:
    // A reader serves one text only: the position, the play and the error build up in its members
    // and are not reset.
    explicit PlayReader(std::string text) : m_text(std::move(text)) {}

    std::optional<Play> read(std::string& error) {
        // The order of these steps is the grammar: modifiers are looked for only before the '.',
        // so a '/' after the advances is left over and ends as a fault.
        readBasic();
        while (ok() && peek() == '/') {
            ++m_pos;
            readModifier();
        }
        if (ok() && peek() == '.') {
            ++m_pos;
            readAdvances();
        }
        // Marks that end the whole text add nothing to the play, but must be consumed or the check
        // below would refuse them.
        while (ok() && (peek() == '+' || peek() == '-')) {
            ++m_pos;
        }
        if (ok() && m_pos != m_text.size()) {
            fail("unexpected " + quotedText(std::string(1, peek())));
        }
        // `error` is written only on failure; after a successful read it still holds whatever the
        // caller had in it.
        if (!m_error.empty()) {
            error = m_error;
            return std::nullopt;
        }
        return m_play;
    }

private:
    // Gives '\0' past the end, which matches none of the characters the readers look for, so their
    // loops stop there without a bounds check of their own.
    char peek() const { return m_pos < m_text.size() ? m_text[m_pos] : '\0'; }
    bool ok() const { return m_error.empty(); }
    void fail(const std::string& what) {
        // Only the first fault is kept, because later ones tend to be consequences of it.
        if (m_error.empty()) {
            m_error = what;
        }
    }
    std::string letters() {
        std::string token;
        // Takes the longest run of capitals, so "SB2" yields "SB" and is never mistaken for a
        // single "S".
        while (std::isupper(static_cast<unsigned char>(peek()))) {
            token += m_text[m_pos++];
        }
        return token;
    }
    std::string digits() {
        std::string chain;
        while (isFielder(peek()) || peek() == '?') {
            chain += m_text[m_pos++];
        }
        return chain;
    }
    // A parenthesised group's text, the parentheses consumed.
    std::string group() {
        // The group ends at the first ')', so groups do not nest. On failure the position stays on
        // the '(', which is why loops that call this also test ok(): without it they would meet
        // the same '(' forever.
        const std::size_t close = m_text.find(')', m_pos);
        if (peek() != '(' || close == std::string::npos) {
            fail("an unclosed parenthesis");
            return {};
        }
        std::string inside = m_text.substr(m_pos + 1, close - m_pos - 1);
        m_pos = close + 1;
        return inside;
    }

    void readBasic() {
        if (isFielder(peek())) {
            readFieldedOut();
            return;
        }
        const std::string token = letters();
        // Looked up before the runner plays, so a leading "E" is the batter reaching on an error;
        // the "E" of the runner table is met only after a '+' or a ';'.
        static const std::map<std::string, BatterPlay> batterPlays = {
            {"S", BatterPlay::Single},
            {"D", BatterPlay::Double},
            {"DGR", BatterPlay::Double},
            {"T", BatterPlay::Triple},
            {"H", BatterPlay::HomeRun},
            {"HR", BatterPlay::HomeRun},
            {"E", BatterPlay::Error},
            {"FC", BatterPlay::FieldersChoice},
            {"FLE", BatterPlay::FoulError},
            {"HP", BatterPlay::HitByPitch},
            {"HBP", BatterPlay::HitByPitch},
            {"C", BatterPlay::Interference},
            {"K", BatterPlay::Strikeout},
            {"W", BatterPlay::Walk},
            {"IW", BatterPlay::IntentionalWalk},
            {"I", BatterPlay::IntentionalWalk},
            {"NP", BatterPlay::NoPlay}};
        if (const auto found = batterPlays.find(token); found != batterPlays.end()) {
            m_play.batter = found->second;
            m_play.fielders = digits();
            if (m_play.batter == BatterPlay::Error && m_play.fielders.empty()) {
                fail("an error without its fielder");
            }
            // "K+WP" or "W+SB2": a runner event on the same pitch. After other plays a '+' is left
            // in place for read() to skip as a trailing mark.
            if (peek() == '+' &&
                (m_play.batter == BatterPlay::Strikeout || m_play.batter == BatterPlay::Walk ||
                 m_play.batter == BatterPlay::IntentionalWalk)) {
                ++m_pos;
                readRunnerEvents(letters());
            }
            return;
        }
        readRunnerEvents(token);
    }

    // `token` is the event's letters, already consumed. The loop reads the rest of that event and,
    // after a ';', the next one, so "SB3;SB2" adds two events in the order written.
    void readRunnerEvents(std::string token) {
        static const std::map<std::string, RunnerPlay> runnerPlays = {
            {"SB", RunnerPlay::StolenBase},   {"CS", RunnerPlay::CaughtStealing},
            {"PO", RunnerPlay::PickedOff},    {"POCS", RunnerPlay::PickoffCaughtStealing},
            {"WP", RunnerPlay::WildPitch},    {"PB", RunnerPlay::PassedBall},
            {"BK", RunnerPlay::Balk},         {"DI", RunnerPlay::Indifference},
            {"OA", RunnerPlay::OtherAdvance}, {"OBA", RunnerPlay::OtherAdvance},
            {"E", RunnerPlay::Error}};
        while (ok()) {
            const auto found = runnerPlays.find(token);
            if (found == runnerPlays.end()) {
                fail(token.empty() ? "no play" : "'" + token + "' is not a play");
                return;
            }
            RunnerEvent event{found->second, 0, {}};
            const bool withBase = event.kind == RunnerPlay::StolenBase ||
                                  event.kind == RunnerPlay::CaughtStealing ||
                                  event.kind == RunnerPlay::PickedOff ||
                                  event.kind == RunnerPlay::PickoffCaughtStealing;
            if (withBase) {
                const char base = peek();
                // A pickoff names the base the runner stands on, 1 to 3; the other three name the
                // base he tries for, 2 to 4 with 4 as home. resolvePlay indexes its fates by these
                // numbers, so the ranges must hold here.
                const bool pickoff = event.kind == RunnerPlay::PickedOff;
                if (base >= '1' && base <= '4') {
                    event.base = base - '0';
                    ++m_pos;
                }
                if (event.base == 0 || (pickoff && event.base > 3) ||
                    (!pickoff && event.base < 2)) {
                    fail("a stolen base, caught stealing or pickoff without its base");
                    return;
                }
            } else if (event.kind == RunnerPlay::Error) {
                event.fielders = digits();
            }
            while (ok() && peek() == '(') {
                const std::string inside = group();
                // Only a group that begins with a fielder or 'E' is a fielding chain; others, such
                // as "(UR)", are dropped without a fault. Of several chains the last one stays.
                if (!inside.empty() && (isFielder(inside[0]) || inside[0] == 'E')) {
                    event.fielders = inside;
                }
            }
            m_play.runnerEvents.push_back(event);
            if (peek() != ';') {
                return;
            }
            ++m_pos;
            token = letters();
        }
    }

    void readFieldedOut() {
        // Splits the digits into one putout per marked runner. "64(1)3" gives "64" for the runner
        // from first and then "43" for the batter, because the fielder who made one putout starts
        // the throw for the next.
        m_play.batter = BatterPlay::FieldedOut;
        char previous = ' ';
        while (ok() && (isFielder(peek()) || peek() == '?')) {
            std::string chain;
            // The previous fielder is put in front unless the text already repeats him: in
            // "8(B)84(2)" the second chain is "84", not "884".
            if (previous != ' ' && previous != peek()) {
                chain += previous;
            }
            while (isFielder(peek()) || peek() == '?' || peek() == 'E') {
                chain += m_text[m_pos++];
            }
            FieldedPutout putout{0, chain, chain.find('E') != std::string::npos};
            if (peek() == '(') {
                const std::string marked = group();
                if (marked == "B") {
                    putout.runner = 0;
                } else if (marked.size() == 1 && marked[0] >= '1' && marked[0] <= '3') {
                    putout.runner = marked[0] - '0';
                } else {
                    fail(quotedText("(" + marked + ")") + " is not a runner put out");
                    return;
                }
                m_play.putouts.push_back(putout);
                previous = chain.back();
                continue;
            }
            // A chain without a mark is the batter's and ends the out. If every chain is marked
            // and none is "(B)", the batter gets no putout and resolvePlay puts him on first.
            putout.runner = 0;
            m_play.putouts.push_back(putout);
            break;
        }
        if (!m_play.putouts.empty()) {
            m_play.fielders = m_play.putouts.back().fielders;
        }
        // Skipped here because modifiers may still follow; read() would not look for a '/' once it
        // stood on the mark.
        if (peek() == '+' || peek() == '-') {
            ++m_pos;
        }
    }

    void readModifier() {
        std::string flag;
        while (ok() && m_pos < m_text.size() && peek() != '/' && peek() != '.') {
            // A group is taken whole, so a '/' or '.' inside the parentheses does not end the
            // modifier.
            if (peek() == '(') {
                flag += '(' + group() + ')';
                continue;
            }
            flag += m_text[m_pos++];
        }
        while (!flag.empty() && (flag.back() == '+' || flag.back() == '-')) {
            flag.pop_back();
        }
        // Every flag is kept as text, and one that none of the tests below know is not a fault.
        m_play.modifiers.push_back(flag);
        if (flag == "SH" || flag == "SAC") {
            m_play.sacrificeHit = true;
            m_play.bunt = true;
        } else if (flag == "SF") {
            m_play.sacrificeFly = true;
        } else if (flag == "DP" || flag == "LDP" || flag == "FDP" || flag == "BPDP") {
            m_play.doublePlay = true;
        } else if (flag == "GDP" || flag == "BGDP") {
            m_play.doublePlay = true;
            m_play.groundDoublePlay = true;
        } else if (flag == "TP" || flag == "GTP" || flag == "LTP") {
            m_play.triplePlay = true;
        } else if (flag == "FL") {
            m_play.foul = true;
        }
        // Trajectory and location: "G", "L9LS", "BG25", "78XD".
        std::string rest = flag;
        // "BG25" is peeled in steps: the 'B' marks a bunt, 'G' becomes the trajectory and "25" is
        // left as the location.
        if (rest.size() > 1 && rest[0] == 'B' &&
            std::string("GPFL").find(rest[1]) != std::string::npos) {
            m_play.bunt = true;
            rest.erase(0, 1);
        }
        // The letter counts as a trajectory only when it stands alone or a digit follows;
        // otherwise "FL" or "LDP" would be read as one.
        if (!rest.empty() && std::string("GPFL").find(rest[0]) != std::string::npos &&
            (rest.size() == 1 || std::isdigit(static_cast<unsigned char>(rest[1])))) {
            m_play.trajectory = rest[0];
            rest.erase(0, 1);
        }
        if (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest[0]))) {
            m_play.location = rest;
            // A location that ends in 'F', such as "25F", lies in foul ground, so it marks the
            // play foul just as the flag "FL" does.
            if (rest.back() == 'F') {
                m_play.foul = true;
            }
        }
        // A lone "B" has no trajectory letter for the test above to find, so it is recognised
        // here.
        if (flag == "BG" || flag == "BP" || flag == "BL" || flag == "BF" || flag == "B") {
            m_play.bunt = true;
        }
    }

    void readAdvances() {
        // One advance per pass, separated by ';'. "2XH(72)" gives from 2, to 4, tagged, with the
        // chain "72"; 'B' is base 0 and 'H' base 4, the numbering resolvePlay uses.
        while (ok()) {
            Advance advance;
            const char from = peek();
            if (from != 'B' && (from < '1' || from > '3')) {
                fail("an advance that does not name a runner");
                return;
            }
            advance.from = from == 'B' ? 0 : from - '0';
            ++m_pos;
            if (peek() != '-' && peek() != 'X') {
                fail("an advance without '-' or 'X'");
                return;
            }
            advance.tagged = peek() == 'X';
            ++m_pos;
            const char to = peek();
            if (to != 'H' && (to < '1' || to > '3')) {
                fail("an advance that does not name a base");
                return;
            }
            advance.to = to == 'H' ? 4 : to - '0';
            ++m_pos;
            while (ok() && peek() == '(') {
                std::string inside = group();
                // Only the part before a '/' decides what the note means: "(E5/TH)" is read as
                // "E5".
                const auto slash = inside.find('/');
                const std::string head = inside.substr(0, slash);
                if (!head.empty() && (isFielder(head[0]) || head[0] == 'E' || head[0] == '?')) {
                    const bool erred = head.find('E') != std::string::npos;
                    // A chain without an error replaces what is held, while one with an error only
                    // fills an empty place. The putout's fielders therefore survive whichever
                    // group comes first.
                    if (!erred || advance.fielders.empty()) {
                        advance.fielders = head;
                    }
                    advance.error = advance.error || erred;
                    for (std::size_t e = head.find('E'); e != std::string::npos;
                         e = head.find('E', e + 1)) {
                        if (e + 1 < head.size() && isFielder(head[e + 1])) {
                            advance.erring += head[e + 1];
                        }
                    }
                    // An 'X' is an out only if some chain is free of errors: "1X3(5E4)" leaves the
                    // runner safe on third, "1X3(54)" puts him out. Once set, a later error group
                    // does not undo it.
                    advance.putOut = advance.putOut || (advance.tagged && !erred);
                } else if (head == "UR") {
                    advance.unearned = true;
                } else if (head == "TUR") {
                    advance.teamUnearned = true;
                } else if (head == "NR" || head == "NORBI") {
                    advance.noRbi = true;
                } else if (head == "RBI") {
                    advance.rbi = true;
                } else if (head == "WP") {
                    advance.wildPitch = true;
                } else if (head == "PB") {
                    advance.passedBall = true;
                } else if (head != "TH" && head != "TH1" && head != "TH2" && head != "TH3" &&
                           head != "THH" && head != "INT" && head != "AP" && head != "G") {
                    fail(quotedText("(" + inside + ")") + " is not an advance's note");
                }
            }
            if (advance.tagged && advance.fielders.empty()) {
                advance.putOut = true; // "1X3" with no fielders named
            }
            m_play.advances.push_back(advance);
            if (peek() != ';') {
                return;
            }
            ++m_pos;
        }
    }

    std::string m_text;
    std::size_t m_pos = 0;
    Play m_play;
    std::string m_error;
};

bool isBatterEvent(BatterPlay play) {
    // A foul error and "NP" are listed among the batter's plays but leave him at bat.
    return play != BatterPlay::None && play != BatterPlay::FoulError && play != BatterPlay::NoPlay;
}

} // namespace

// Returns nothing and sets `error` when the text is empty once its marks are removed or when it
// cannot be read.
std::optional<Play> parsePlay(std::string_view text, std::string& error) {
    std::string clean;
    for (const char c : text) {
        // '#' (uncertain) and '!' (fine play) are for the reader only.
        if (c != '#' && c != '!' && c != ' ') {
            clean += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    // "SBH", "CSH" and "POCSH" name home as the base tried.
    for (const std::string_view tried : {"SBH", "CSH"}) {
        for (auto at = clean.find(tried); at != std::string::npos; at = clean.find(tried, at)) {
            // Turning 'H' into '4' lets letters() stop after "SB" or "CS" and the base be read as
            // a digit. "POCSH" needs no entry of its own because it contains "CSH".
            clean[at + 2] = '4';
        }
    }
    if (clean.empty()) {
        error = "an empty play";
        return std::nullopt;
    }
    PlayReader reader(clean);
    return reader.read(error);
}

bool endsPlateAppearance(const Play& play) {
    return isBatterEvent(play.batter);
}

int PlayOutcome::outs() const {
    // A runner on a base that was not occupied is not counted, even if the play's text puts him
    // out; runs() and rbi() keep the same rule.
    return static_cast<int>(std::count_if(fate.begin(), fate.end(),
                                          [](const RunnerFate& f) { return f.present && f.out; }));
}

int PlayOutcome::runs() const {
    return static_cast<int>(std::count_if(fate.begin(), fate.end(), [](const RunnerFate& f) {
        return f.present && !f.out && f.to == 4;
    }));
}

int PlayOutcome::rbi() const {
    return static_cast<int>(std::count_if(fate.begin(), fate.end(), [](const RunnerFate& f) {
        return f.present && !f.out && f.to == 4 && f.rbi;
    }));
}

// `fate` is indexed by the base a man starts from, with 0 for the batter, who is always present;
// occupied[0] is not read. The steps below must keep their order, as each may overwrite the one
// before.
PlayOutcome resolvePlay(const Play& play, const std::array<bool, 4>& occupied) {
    PlayOutcome outcome;
    auto& fate = outcome.fate;
    for (int base = 0; base <= 3; ++base) {
        fate[base].present = base == 0 || occupied[base];
        fate[base].to = base;
    }
    // Where the batter goes when the play says nothing more.
    switch (play.batter) {
    case BatterPlay::Single:
        fate[0].to = 1;
        break;
    case BatterPlay::Double:
        fate[0].to = 2;
        break;
    case BatterPlay::Triple:
        fate[0].to = 3;
        break;
    case BatterPlay::HomeRun:
        fate[0].to = 4;
        fate[0].rbi = true;
        break;
    case BatterPlay::Walk:
    case BatterPlay::IntentionalWalk:
    case BatterPlay::HitByPitch:
    case BatterPlay::Error:
    case BatterPlay::FieldersChoice:
    case BatterPlay::Interference:
        fate[0].to = 1;
        break;
    case BatterPlay::Strikeout:
        // Only a default: in "K+WP.B-1" the advance further down clears the out and puts him on
        // first. Without named fielders the putout goes to the catcher, position 2.
        fate[0].out = true;
        fate[0].fielders = play.fielders.empty() ? "2" : play.fielders;
        break;
    case BatterPlay::FieldedOut:
        fate[0].to = 1; // safe unless a putout below names him
        break;
    default:
        break;
    }
    if (play.batter == BatterPlay::Error) {
        fate[0].fielders = "E" + play.fielders;
    }
    for (const FieldedPutout& putout : play.putouts) {
        RunnerFate& runner = fate[static_cast<std::size_t>(putout.runner)];
        runner.fielders = putout.fielders;
        // An error in the chain means the putout failed, so the man is safe one base on: with
        // "5E3" the batter stands on first.
        if (putout.error) {
            runner.to = putout.runner + 1;
        } else {
            runner.out = true;
        }
    }
    for (const RunnerEvent& event : play.runnerEvents) {
        const bool error = event.fielders.find('E') != std::string::npos;
        switch (event.kind) {
        case RunnerPlay::StolenBase:
            // The event names the base reached, so the runner is the one who started a base
            // earlier: "SB2" moves the man from first.
            fate[static_cast<std::size_t>(event.base - 1)].to = event.base;
            break;
        case RunnerPlay::CaughtStealing:
        case RunnerPlay::PickoffCaughtStealing: {
            RunnerFate& runner = fate[static_cast<std::size_t>(event.base - 1)];
            runner.fielders = event.fielders;
            if (error) {
                runner.to = event.base;
            } else {
                runner.out = true;
            }
            break;
        }
        case RunnerPlay::PickedOff: {
            RunnerFate& runner = fate[static_cast<std::size_t>(event.base)];
            runner.fielders = event.fielders;
            // After an error he stays on his base unless an advance below moves him on.
            runner.out = !error;
            break;
        }
        // Wild pitches, balks and the like name no runner; whoever moves on them is written among
        // the advances.
        default:
            break;
        }
    }
    const bool batterEvent = isBatterEvent(play.batter);
    for (const Advance& advance : play.advances) {
        RunnerFate& runner = fate[static_cast<std::size_t>(advance.from)];
        runner.explicitMove = true;
        runner.unearned = advance.unearned || runner.unearned;
        const bool safe = !advance.putOut;
        if (!advance.fielders.empty()) {
            runner.fielders = advance.fielders;
        }
        // A man put out is set back to his starting base, which discards any base an earlier step
        // gave him, as for the batter in "S7.BX2(74)".
        if (!safe) {
            runner.out = true;
            runner.to = advance.from;
            continue;
        }
        // Clears an out set by an earlier step, since a written safe advance has the last word.
        runner.out = false;
        runner.to = advance.to;
        if (advance.to == 4) {
            // A run is batted in on the batter's own play, except on a
            // ground double play, an error (but for the runner from third),
            // a strikeout, or a run that scores on a misplay.
            bool batted = batterEvent && !play.groundDoublePlay &&
                          (play.batter != BatterPlay::Error || advance.from == 3) &&
                          play.batter != BatterPlay::Strikeout && !advance.error &&
                          !advance.wildPitch && !advance.passedBall;
            // A walk forces in only the runner from third, so a run from another base on the same
            // play is not batted in.
            if ((play.batter == BatterPlay::Walk || play.batter == BatterPlay::IntentionalWalk) &&
                advance.from < 3) {
                batted = false;
            }
            // The scorer's own notes overrule the rules above, and "(RBI)" is tested last so that
            // it wins over "(NR)".
            if (advance.noRbi) {
                batted = false;
            }
            if (advance.rbi) {
                batted = true;
            }
            runner.rbi = batted;
        }
    }
    // An error that makes a tagged runner safe takes the RBI from him and
    // from everyone behind him, as for a runner who scores on the error.
    for (const Advance& advance : play.advances) {
        // Needs its own pass, because the advances may stand in any order and the loop above could
        // set an RBI again after it was taken away. In "S7.3-H;2-H(E7)" the bases 2, 1 and 0 lose
        // theirs, while the runner from third keeps his.
        if (advance.error && !advance.rbi) {
            for (int base = advance.from; base >= 0; --base) {
                if (!play.advances.empty()) {
                    const bool ownRbi =
                        std::any_of(play.advances.begin(), play.advances.end(),
                                    [base](const Advance& a) { return a.from == base && a.rbi; });
                    if (!ownRbi) {
                        fate[static_cast<std::size_t>(base)].rbi = false;
                    }
                }
            }
        }
    }
    // The pass above may have taken the batter's own RBI because of an error on a runner ahead of
    // him; a home run without a written "B-H" gets it back.
    if (play.batter == BatterPlay::HomeRun && !fate[0].explicitMove) {
        fate[0].rbi = true;
    }
    return outcome;
}
