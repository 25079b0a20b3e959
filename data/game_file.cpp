/*
 * Turns a game document into the bytes of a saved game and back, and moves those bytes to and from
 * disk. Decoding takes the header, both teams and a flag, then goes on to the scoring state only
 * when the flag is not zero. The section readers return false after putting the end of a sentence
 * in a shared problem string, from which decodeGameFile builds the refusal. Decoding fills a
 * private copy that replaces the caller's data only on success. Encoder and readers must keep the
 * same field order, since the bytes carry no field names.
 */
#include "data/game_file.h"

#include "data/byte_io.h"
#include "data/cp1252.h"
#include "data/file_access.h"
#include "data/game_checks.h"
#include "data/record_codec.h"
#include "data/team_file.h"

#include <algorithm>

namespace {

// Reads a count word and checks that the file still holds that many records.
// The refusal names the part of the file ("the visitors' at-bats").
bool readCount(ByteReader& in, std::size_t recordSize, const std::string& what, int16_t& count,
               std::string& problem) {
    count = in.i16();
    if (in.failed()) {
        problem = "ends before the count of " + what;
        return false;
    }
    // Tested before the cast below, where a negative count such as -1 would turn into a huge
    // size_t.
    if (count < 0) {
        problem = "gives a negative count of " + what + " (" + std::to_string(count) + ")";
        return false;
    }
    // Callers size their vectors from this count, so a damaged count is refused here before any
    // memory is set aside for it.
    if (!in.holds(static_cast<std::size_t>(count), recordSize)) {
        problem = "ends inside " + what;
        return false;
    }
    return true;
}

// Whether bytes that do not read as a game could still be a game file cut
// short or damaged, rather than a file of another kind (a team file, a
// roster or an event file, a picture). It only chooses the words of the
// refusal: a game file's header holds its texts inside their 25 bytes and a
// date and time of the calendar and the clock.
bool couldBeGameFile(std::span<const uint8_t> bytes) {
    if (bytes.empty()) {
        return false;
    }
    constexpr std::size_t kTexts = 7; // the field, four umpires, the two clubs
    constexpr std::size_t kTextSize = std::tuple_size_v<PlayerName>;
    // Only texts that lie wholly inside the bytes are looked at, so a cut file is judged by what
    // is left of it: of 60 bytes, the texts at 0 and 25 are tested and the one at 50 is not.
    for (std::size_t start = 0; start < kTexts * kTextSize && start + kTextSize <= bytes.size();
         start += kTextSize) {
        const auto text = bytes.subspan(start, kTextSize);
        if (std::find(text.begin(), text.end(), uint8_t{0}) == text.end()) {
            return false;
        }
    }
    if (bytes.size() >= kGameInfoSize) {
        ByteReader in(bytes);
        const GameInfo info = readGameInfo(in);
        // Day and month are unsigned and need only an upper limit; a zero in either passes.
        if (info.dateMonth > 12 || info.dateDay > 31 || info.timeHour < 0 || info.timeHour > 23 ||
            info.timeMinute < 0 || info.timeMinute > 59) {
            return false;
        }
    }
    // A team file is its roster and nothing after it.
    TeamSection team;
    // Both conditions must hold to call it a team file: the bytes decode as a team, and their
    // number is exactly the prefix plus the player records. Extra bytes behind the roster leave it
    // a possible game file.
    return !decodeTeamFile(bytes, {}, team) ||
           bytes.size() != kTeamFilePrefixSize + team.players.size() * kPlayerRecordSize;
}

// Moves the player list out of the section, so the caller must not use that list afterwards. A
// file name of one character counts as no name.
void applyTeamSection(Team& team, TeamSection& section) {
    // A team that already has a file (as when a game is read into a document
    // set up elsewhere) keeps it.
    if (team.fileName.size() < 2) {
        team.fileName = utf8FromCp1252(textOf(section.storedFileName));
    }
    team.header = section.header;
    team.players = std::move(section.players);
}

// An at-bat whose lists claim more entries than the record has room for
// cannot have been written by the program, and would make later readers
// step outside the record.
bool atBatCountsFit(const AtBat& atBat) {
    // lastAction is bounded as an index, from -1 to kMaxActions - 1, while the two counts may
    // equal kMaxFielders.
    return atBat.lastAction >= -1 && atBat.lastAction < kMaxActions && atBat.fielderCount >= 0 &&
           atBat.fielderCount <= kMaxFielders && atBat.assistCount >= 0 &&
           atBat.assistCount <= kMaxFielders;
}

// The caller must have checked that count is not negative and that the bytes for all the records
// are there, because the loop does not ask the reader whether it failed. On a refusal the vector
// is left partly filled, which does no harm while it belongs to decodeGameFile's private copy.
bool readAtBats(ByteReader& in, int16_t count, const std::string& whose, std::vector<AtBat>& atBats,
                std::string& problem) {
    atBats.assign(static_cast<std::size_t>(count), AtBat{});
    for (int16_t i = 0; i < count; ++i) {
        AtBat& atBat = atBats[static_cast<std::size_t>(i)];
        readAtBat(in, atBat);
        if (!atBatCountsFit(atBat)) {
            problem = "holds an impossible at-bat (number " + std::to_string(i + 1) + " of " +
                      whose + ")";
            return false;
        }
    }
    return true;
}

// Needs no failure test inside the loop, because readCount has already made sure that the bytes
// for every entry are present.
bool readHistory(ByteReader& in, const std::string& what, LineupHistory& history,
                 std::string& problem) {
    int16_t count = 0;
    if (!readCount(in, kPlayerRecordSize, what, count, problem)) {
        return false;
    }
    history.clear();
    history.reserve(static_cast<std::size_t>(count));
    for (int16_t i = 0; i < count; ++i) {
        history.push_back(readPlayer(in));
    }
    return true;
}

// The game's rules ride as the last entry of the visitors' lineup history
// (game_rules.h); they leave the history here, so nothing else meets them.
bool takeRulesRecord(GameDocument& doc, std::string& problem) {
    if (doc.visitorHistory.empty() || !isRulesRecord(doc.visitorHistory.back())) {
        return true;
    }
    // The position code alone marked the entry as rules. A different name or version gives an
    // empty result here and refuses the file, so the entry does not stay behind as a player.
    const auto rules = rulesOfRecord(doc.visitorHistory.back());
    if (!rules) {
        problem = "holds game rules of a kind or version the program does not know";
        return false;
    }
    // rulesOfRecord copies the numbers without checking their ranges, so they are tested before
    // the document takes them.
    if (const auto fault = gameRulesFault(*rules)) {
        problem = "holds game rules it cannot have: the game " + *fault;
        return false;
    }
    doc.rules = *rules;
    doc.visitorHistory.pop_back();
    return true;
}

// Rows 11 to 30: everything a file written during scoring carries.
bool readScoringState(ByteReader& in, GameFileContents& contents, std::string& problem) {
    GameDocument& doc = contents.document;
    contents.state = readProgramState(in);
    doc.visitorSkipCount = in.i16();
    doc.homeSkipCount = in.i16();
    contents.visitorIndex = in.i16();
    contents.homeIndex = in.i16();
    for (auto& inning : doc.innings) {
        inning = readInningEntry(in);
    }
    doc.currentSlot = in.i16();
    // One test covers the whole run of reads above; nothing read so far has been used as a size or
    // an index.
    if (in.failed()) {
        problem = "ends inside the scoring state";
        return false;
    }
    // The saved inning counts from 0, so 0 to 39 are accepted; a stored 40 is refused and reported
    // as inning 41.
    if (contents.state.currentInning < 0 || contents.state.currentInning >= kInningCount) {
        problem = "is scoring an inning that does not exist (" +
                  std::to_string(contents.state.currentInning + 1) + ")";
        return false;
    }

    const int16_t visitorCount = in.i16();
    const int16_t homeCount = in.i16();
    // The home flag comes first here, although the counts just above put the visitors first.
    // encodeGameFile writes the same order.
    doc.home.usesDesignatedHitter = in.i16();
    doc.visitor.usesDesignatedHitter = in.i16();
    if (in.failed()) {
        problem = "ends inside the scoring state";
        return false;
    }
    if (visitorCount < 0 || homeCount < 0) {
        problem = "gives a negative count of at-bats";
        return false;
    }

    if (!in.holds(static_cast<std::size_t>(visitorCount), kAtBatRecordSize)) {
        problem = "ends inside the visitors' at-bats";
        return false;
    }
    if (!readAtBats(in, visitorCount, "the visitors", doc.visitorAtBats, problem)) {
        return false;
    }
    // The encoder leaves out both pitchers when the visitors have no at-bats, so reading them
    // regardless would take the bytes of the pitchers of record instead.
    if (visitorCount > 0) {
        doc.home.pitcher = readPlayer(in);
        doc.visitor.pitcher = readPlayer(in);
        if (in.failed()) {
            problem = "ends inside the current pitchers";
            return false;
        }
    }
    doc.winningPitcher = readPlayer(in);
    doc.savePitcher = readPlayer(in);
    doc.losingPitcher = readPlayer(in);
    if (in.failed()) {
        problem = "ends inside the pitchers of record";
        return false;
    }
    // This check has to wait until now: the visitors' at-bats and the pitchers lie in between, and
    // earlier their bytes would have counted towards the home team's.
    if (!in.holds(static_cast<std::size_t>(homeCount), kAtBatRecordSize)) {
        problem = "ends inside the home team's at-bats";
        return false;
    }
    if (!readAtBats(in, homeCount, "the home team", doc.homeAtBats, problem)) {
        return false;
    }
    // The home history is stored first. If it fails, the visitors' is not read and the problem
    // text stays that of the first fault.
    if (!readHistory(in, "the home team's lineup history", doc.homeHistory, problem) ||
        !readHistory(in, "the visiting team's lineup history", doc.visitorHistory, problem)) {
        return false;
    }
    return takeRulesRecord(doc, problem);
}

} // namespace

std::vector<uint8_t> encodeGameFile(const GameDocument& doc, const ProgramValues& values) {
    ByteWriter out;
    writeGameInfo(out, doc.info);
    writeTeamSection(out, doc.home);
    writeTeamSection(out, doc.visitor);
    out.i16(values.gameActive);
    // With no game being scored, the file ends right after the flag, and decodeGameFile stops at
    // the same place.
    if (values.gameActive == 0) {
        return out.release();
    }

    // The sound setting is put into a copy, so the caller's state is left unchanged.
    ProgramState state = values.state;
    state.soundOn = values.settings.soundOn;
    writeProgramState(out, state);
    out.i16(doc.visitorSkipCount);
    out.i16(doc.homeSkipCount);
    out.i16(values.visitorIndex);
    out.i16(values.homeIndex);
    for (const auto& inning : doc.innings) {
        writeInningEntry(out, inning);
    }
    out.i16(doc.currentSlot);
    out.i16(doc.visitorAtBatCount());
    out.i16(doc.homeAtBatCount());
    out.i16(doc.home.usesDesignatedHitter);
    out.i16(doc.visitor.usesDesignatedHitter);
    if (!doc.visitorAtBats.empty()) {
        for (const auto& atBat : doc.visitorAtBats) {
            writeAtBat(out, atBat);
        }
        writePlayer(out, doc.home.pitcher);
        writePlayer(out, doc.visitor.pitcher);
    }
    writePlayer(out, doc.winningPitcher);
    writePlayer(out, doc.savePitcher);
    writePlayer(out, doc.losingPitcher);
    for (const auto& atBat : doc.homeAtBats) {
        writeAtBat(out, atBat);
    }
    // The count is narrowed to 16 bits without a check here. writeGameFile tests the sizes before
    // it calls this method; another caller has to do so itself.
    out.i16(static_cast<int16_t>(doc.homeHistory.size()));
    for (const auto& player : doc.homeHistory) {
        writePlayer(out, player);
    }
    // The rules record is included in the count: 9 history entries with rules that are not the
    // defaults are written as 10. Default rules add no record.
    const bool withRules = !doc.rules.isDefault();
    out.i16(static_cast<int16_t>(doc.visitorHistory.size() + (withRules ? 1 : 0)));
    for (const auto& player : doc.visitorHistory) {
        writePlayer(out, player);
    }
    if (withRules) {
        writePlayer(out, rulesRecord(doc.rules));
    }
    return out.release();
}

FileResult decodeGameFile(std::span<const uint8_t> bytes, const std::string& path,
                          const GameDocument& base, GameFileContents& contents) {
    ByteReader in(bytes);
    GameFileContents read;
    read.document = base;
    GameDocument& doc = read.document;
    std::string problem;
    // Holds problem by reference, so it must be called after the text has been set. The text
    // completes "The game file <path> ..." and is dropped when the bytes do not look like a game
    // file at all.
    const auto refuse = [&path, &problem, bytes] {
        if (!couldBeGameFile(bytes)) {
            return FileResult::failure(FileResult::Status::Refused,
                                       "The file " + path + " is not a game file.");
        }
        return FileResult::failure(FileResult::Status::Refused,
                                   "The game file " + path + " " + problem + ".");
    };

    doc.info = readGameInfo(in);
    if (in.failed()) {
        problem = "ends inside the game header";
        return refuse();
    }
    TeamSection home;
    TeamSection visitor;
    if (!readTeamSection(in, "the home team's", home, problem) ||
        !readTeamSection(in, "the visiting team's", visitor, problem)) {
        return refuse();
    }
    applyTeamSection(doc.home, home);
    applyTeamSection(doc.visitor, visitor);

    read.stateFlag = in.i16();
    if (in.failed()) {
        problem = "ends before the scoring-state flag";
        return refuse();
    }
    if (read.stateFlag != 0) {
        if (!readScoringState(in, read, problem)) {
            return refuse();
        }
        // Runs after the whole state has been read, so it can compare its parts with one another.
        if (const auto fault = scoringStateFault(read)) {
            problem = "is damaged: " + *fault;
            return refuse();
        }
        doc.isNew = 0;
    }
    contents = std::move(read);
    return FileResult::success();
}

FileResult readGameFile(GameDocument& document, const std::string& path, bool adoptState,
                        ProgramValues& values) {
    std::vector<uint8_t> bytes;
    auto result = readWholeFile(path, kMaxGameFileSize, "game file", bytes);
    if (result.status() == FileResult::Status::Missing ||
        result.status() == FileResult::Status::CannotOpen) {
        document.fileName = path;
    }
    if (!result) {
        return result;
    }
    GameFileContents contents;
    // The document serves as the base and is not changed by decoding, so a refused file leaves it
    // as it was.
    result = decodeGameFile(bytes, path, document, contents);
    if (!result) {
        return result;
    }
    document = std::move(contents.document);
    document.fileName = path;
    // Reached only after a successful decode. The rest of the saved state, such as its sound
    // setting, is not taken over.
    if (adoptState && contents.stateFlag != 0) {
        values.state.currentInning = contents.state.currentInning;
        values.state.topHalf = contents.state.topHalf;
        values.state.outs = contents.state.outs;
        values.visitorIndex = contents.visitorIndex;
        values.homeIndex = contents.homeIndex;
    }
    return FileResult::success();
}

std::optional<GameDocument> readGameAlone(const std::string& path) {
    GameDocument game;
    // Required by readGameFile, but left alone because adoptState is false. The reason for a
    // failure is lost to the caller.
    ProgramValues untouched;
    if (!readGameFile(game, path, false, untouched)) {
        return std::nullopt;
    }
    return game;
}

FileResult writeGameFile(GameDocument& document, const std::string& path,
                         const ProgramValues& values, SaveBy by) {
    document.fileName = path;
    // A count past its word would write a file no reader takes back.
    const std::size_t most = std::max(
        {document.homeAtBats.size(), document.visitorAtBats.size(), document.homeHistory.size(),
         document.visitorHistory.size() + (document.rules.isDefault() ? 0 : 1),
         document.home.players.size(), document.visitor.players.size()});
    // One limit serves all six sizes, as kMaxAtBats and kMaxLineupEntries are both 32767, the
    // largest int16_t.
    if (most > kMaxAtBats) {
        return FileResult::failure(FileResult::Status::WriteFailed,
                                   "Could not save " + path + ": it holds " + std::to_string(most) +
                                       " at-bats, lineup entries or players of one team, more "
                                       "than a game file can count (" +
                                       std::to_string(kMaxAtBats) + ").");
    }
    return saveFileSafely(path, encodeGameFile(document, values), by);
}

FileResult readGameHeader(const std::string& path, GameInfo& info) {
    std::vector<uint8_t> bytes;
    auto result = readFileStart(path, kGameInfoSize, "game file", bytes);
    if (!result) {
        return result;
    }
    ByteReader in(bytes);
    GameInfo read = readGameInfo(in);
    if (in.failed()) {
        return FileResult::failure(FileResult::Status::Refused,
                                   "The game file " + path + " ends inside the game header.");
    }
    // Assigned only after the length test, so the caller's header survives a failure.
    info = read;
    return FileResult::success();
}
