/*
 * Converts the stored records to and from bytes, one field after another, with no tags or lengths
 * between them. The order of the calls is therefore the file format: a field moved, added or
 * widened on one side shifts all that follows, so each writer and its reader must change together.
 * Larger records are built from smaller ones, an at-bat from players and fielders, an inning from
 * two halves. Values are passed through without range checks; those are left to the callers.
 */
#include "data/record_codec.h"

// The name fills bytes 0 to 24 and the five 16-bit fields follow at 25, 27, 29, 31 and 33, which
// makes the 35 bytes of kPlayerRecordSize. The size check on a roster relies on that sum.
void writePlayer(ByteWriter& out, const Player& player) {
    out.bytes(player.name);
    out.i16(player.uniformNumber);
    out.code(player.position);
    out.i16(player.battingOrder);
    out.i16(player.entryInning);
    out.i16(player.entryTop);
}

namespace {

// Records inside an at-bat are read straight into their place: a copy from a
// record just read onto the stack would wait for every short write to it.
void readPlayerInto(ByteReader& in, Player& player) {
    in.bytes(player.name);
    player.uniformNumber = in.i16();
    player.position = in.code<PositionCode>();
    player.battingOrder = in.i16();
    player.entryInning = in.i16();
    player.entryTop = in.i16();
}

} // namespace

Player readPlayer(ByteReader& in) {
    Player player;
    readPlayerInto(in, player);
    return player;
}

// Three 25-byte names end at byte 75, where the first reserved word stands; three words then bring
// the header to 81 bytes. The reserved words are written as held, so that a file read and saved
// again keeps them.
void writeTeamHeader(ByteWriter& out, const TeamHeader& header) {
    out.bytes(header.name);
    out.bytes(header.coach);
    out.bytes(header.manager);
    out.i16(header.reserved75);
    out.i16(header.batterCount);
    out.i16(header.reserved79);
}

TeamHeader readTeamHeader(ByteReader& in) {
    TeamHeader header;
    in.bytes(header.name);
    in.bytes(header.coach);
    in.bytes(header.manager);
    header.reserved75 = in.i16();
    header.batterCount = in.i16();
    header.reserved79 = in.i16();
    return header;
}

void writeGameInfo(ByteWriter& out, const GameInfo& info) {
    out.bytes(info.fieldName);
    // The umpires have no count in the file: the size of the array fixes how many names are
    // stored, so changing it would move every later field.
    for (const auto& umpire : info.umpires) {
        out.bytes(umpire);
    }
    // Home comes before visitor here, whereas an inning entry stores the visitor's half first.
    out.bytes(info.homeTeamName);
    out.bytes(info.visitorTeamName);
    out.i16(info.reserved175);
    out.i16(info.reserved177);
    out.i16(info.dateYear);
    // Day and month take one byte each, day first, between 16-bit fields: the year is at 179, the
    // day at 181, the month at 182 and the minute at 183.
    out.u8(info.dateDay);
    out.u8(info.dateMonth);
    out.i16(info.timeMinute);
    out.i16(info.timeHour);
    out.i16(info.reserved187);
    out.i16(info.reserved189);
    out.i16(info.season);
    out.i16(info.lineupLength);
}

GameInfo readGameInfo(ByteReader& in) {
    GameInfo info;
    in.bytes(info.fieldName);
    for (auto& umpire : info.umpires) {
        in.bytes(umpire);
    }
    in.bytes(info.homeTeamName);
    in.bytes(info.visitorTeamName);
    info.reserved175 = in.i16();
    info.reserved177 = in.i16();
    info.dateYear = in.i16();
    info.dateDay = in.u8();
    info.dateMonth = in.u8();
    info.timeMinute = in.i16();
    info.timeHour = in.i16();
    info.reserved187 = in.i16();
    info.reserved189 = in.i16();
    info.season = in.i16();
    info.lineupLength = in.i16();
    return info;
}

void writeProgramState(ByteWriter& out, const ProgramState& state) {
    // Written as handed in. A game file is meant to carry settings.soundOn in this field, so the
    // caller has to put it into the record beforehand.
    out.i16(state.soundOn);
    out.i16(state.reserved2);
    out.bytes(state.reserved4);
    out.i16(state.startDrive);
    out.i16(state.reserved116);
    // The directory occupies bytes 118 to 197 whatever its length, which puts the scoring fields
    // at 200, 202 and 204 and the end at 206.
    out.bytes(state.startDirectory);
    out.i16(state.soundDevice);
    out.i16(state.currentInning);
    out.i16(state.topHalf);
    out.i16(state.outs);
}

ProgramState readProgramState(ByteReader& in) {
    ProgramState state;
    state.soundOn = in.i16();
    state.reserved2 = in.i16();
    in.bytes(state.reserved4);
    state.startDrive = in.i16();
    state.reserved116 = in.i16();
    in.bytes(state.startDirectory);
    state.soundDevice = in.i16();
    state.currentInning = in.i16();
    state.topHalf = in.i16();
    state.outs = in.i16();
    return state;
}

namespace {

// Eight 16-bit words, 16 bytes for a half and 32 for a whole inning; the numbers in the reserved
// names are byte offsets within the half.
void writeHalf(ByteWriter& out, const HalfInningEntry& half) {
    out.i16(half.firstAtBat);
    out.i16(half.lastAtBat);
    out.i16(half.runs);
    out.i16(half.reserved6);
    out.i16(half.reserved8);
    out.i16(half.reserved10);
    out.i16(half.unfinishedEnds);
    out.i16(half.closed);
}

HalfInningEntry readHalf(ByteReader& in) {
    HalfInningEntry half;
    half.firstAtBat = in.i16();
    half.lastAtBat = in.i16();
    half.runs = in.i16();
    half.reserved6 = in.i16();
    half.reserved8 = in.i16();
    half.reserved10 = in.i16();
    half.unfinishedEnds = in.i16();
    half.closed = in.i16();
    return half;
}

void writeFielder(ByteWriter& out, const FielderEntry& fielder) {
    out.code(fielder.position);
    out.bytes(fielder.name);
}

void readFielderInto(ByteReader& in, FielderEntry& fielder) {
    fielder.position = in.code<PositionCode>();
    in.bytes(fielder.name);
}

} // namespace

void writeInningEntry(ByteWriter& out, const InningEntry& entry) {
    writeHalf(out, entry.visitor);
    writeHalf(out, entry.home);
}

InningEntry readInningEntry(ByteReader& in) {
    InningEntry entry;
    // The halves are read in separate statements because each call moves the reader on; the
    // visitor's must come first.
    entry.visitor = readHalf(in);
    entry.home = readHalf(in);
    return entry;
}

void writeAtBat(ByteWriter& out, const AtBat& atBat) {
    writePlayer(out, atBat.batter);
    writePlayer(out, atBat.pitcher);
    writePlayer(out, atBat.runner);
    out.i16(atBat.strikes);
    out.i16(atBat.balls);
    out.i16(atBat.pitches);
    out.i16(atBat.onBase);
    out.code(atBat.reachCode);
    out.i16(atBat.base);
    out.i16(atBat.rbi);
    out.i16(atBat.isOut);
    out.code(atBat.outCode);
    out.i16(atBat.scored);
    out.i16(atBat.earned);
    out.i16(atBat.outNumber);
    out.i16(atBat.fielderCount);
    // Every slot is written, whatever fielderCount holds, so the record keeps one length and the
    // fields behind the lists stay at fixed offsets. The assists below follow the same rule.
    for (const auto& fielder : atBat.fielders) {
        writeFielder(out, fielder);
    }
    out.i16(atBat.assistCount);
    for (const auto& fielder : atBat.assists) {
        writeFielder(out, fielder);
    }
    // Unlike the two lists above, this one has no count in front of it.
    for (const auto& fielder : atBat.errorFielders) {
        writeFielder(out, fielder);
    }
    for (const auto code : atBat.advanceCodes) {
        out.code(code);
    }
    out.i16(atBat.inning);
    out.i16(atBat.reserved465);
    out.i16(atBat.reserved467);
    out.i16(atBat.hitX);
    out.i16(atBat.hitY);
    out.i16(atBat.lastAction);
    for (const auto action : atBat.actions) {
        out.code(action);
    }
}

void readAtBat(ByteReader& in, AtBat& atBat) {
    // The fields are taken from a reader for one record of kAtBatRecordSize bytes, so that
    // constant must equal the summed widths of everything read below.
    ByteReader record = in.record(kAtBatRecordSize);
    readPlayerInto(record, atBat.batter);
    readPlayerInto(record, atBat.pitcher);
    readPlayerInto(record, atBat.runner);
    atBat.strikes = record.i16();
    atBat.balls = record.i16();
    atBat.pitches = record.i16();
    atBat.onBase = record.i16();
    atBat.reachCode = record.code<ReachCode>();
    atBat.base = record.i16();
    atBat.rbi = record.i16();
    atBat.isOut = record.i16();
    atBat.outCode = record.code<OutCode>();
    atBat.scored = record.i16();
    atBat.earned = record.i16();
    atBat.outNumber = record.i16();
    atBat.fielderCount = record.i16();
    // Fills all slots without looking at the count just read, so a bad count cannot make this loop
    // run past the array.
    for (auto& fielder : atBat.fielders) {
        readFielderInto(record, fielder);
    }
    atBat.assistCount = record.i16();
    for (auto& fielder : atBat.assists) {
        readFielderInto(record, fielder);
    }
    for (auto& fielder : atBat.errorFielders) {
        readFielderInto(record, fielder);
    }
    for (auto& code : atBat.advanceCodes) {
        code = record.code<AdvanceCode>();
    }
    atBat.inning = record.i16();
    atBat.reserved465 = record.i16();
    atBat.reserved467 = record.i16();
    atBat.hitX = record.i16();
    atBat.hitY = record.i16();
    atBat.lastAction = record.i16();
    for (auto& action : atBat.actions) {
        action = record.code<ScoringAction>();
    }
}
