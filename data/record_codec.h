#pragma once

#include "data/byte_io.h"
#include "data/game_document.h"
#include "data/program_state.h"

// The stored records, field by field, in file order. Readers leave the
// ByteReader failed when the data ends inside the record.

void writePlayer(ByteWriter& out, const Player& player);
Player readPlayer(ByteReader& in);

void writeTeamHeader(ByteWriter& out, const TeamHeader& header);
TeamHeader readTeamHeader(ByteReader& in);

void writeGameInfo(ByteWriter& out, const GameInfo& info);
GameInfo readGameInfo(ByteReader& in);

void writeProgramState(ByteWriter& out, const ProgramState& state);
ProgramState readProgramState(ByteReader& in);

void writeInningEntry(ByteWriter& out, const InningEntry& entry);
InningEntry readInningEntry(ByteReader& in);

void writeAtBat(ByteWriter& out, const AtBat& atBat);
// Reads the record into `atBat` in place, every field of it: a game holds
// many, and a copy of each would cost as much as reading it.
void readAtBat(ByteReader& in, AtBat& atBat);
