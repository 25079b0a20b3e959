/*
 * Writes the game being scored, either to its own file or to the recovery file beside it. Both
 * ways encode the live document while a SavedPosition has moved the batter index and the half's
 * end, so encoding must happen inside that object's scope. Recovery files are removed after a
 * successful save and not before.
 */
#include "flow/game_save.h"

#include "data/file_access.h"
#include "data/file_names.h"
#include "data/game_file.h"
#include "flow/game_recovery.h"

namespace {

// While it lives, the side at bat stands as a saved game names it: on the
// last stored at-bat of the half being scored, where the half ends. The
// at-bat on show comes back afterwards; the half's end only with
// `keepHalfEnd` false.
class SavedPosition {
public:
    SavedPosition(ScoringContext& context, bool keepHalfEnd)
        : m_index(context.batterIndex()), m_shown(m_index),
          m_halfEnd(context.battingHalf().lastAtBat), m_keptEnd(m_halfEnd),
          m_keepHalfEnd(keepHalfEnd) {
        const int16_t last = context.document.lastAtBatUpTo(context.battingSide(),
                                                            context.values.state.currentInning);
        m_index = last;
        m_halfEnd = last;
    }
    // With at-bat 12 on show and 11 the last one stored, the file gets 11 and the index returns to
    // 12 here.
    ~SavedPosition() {
        m_index = m_shown;
        if (!m_keepHalfEnd) {
            m_halfEnd = m_keptEnd;
        }
    }
    // A copy would put the position back a second time, perhaps after it had moved on.
    SavedPosition(const SavedPosition&) = delete;
    SavedPosition& operator=(const SavedPosition&) = delete;

private:
    // Members are initialised in the order declared, so each reference must stand before the value
    // kept from it.
    int16_t& m_index;
    int16_t m_shown;
    int16_t& m_halfEnd;
    int16_t m_keptEnd;
    bool m_keepHalfEnd;
};

FileResult saveTo(ScoringLoop& loop, const std::string& path) {
    ScoringContext& context = loop.context();
    // Copied before the write, because after Save As the document belongs to the new path and the
    // old path's recovery file must still be found.
    const std::string before = context.document.fileName;
    FileResult written = FileResult::success();
    {
        const SavedPosition saved(context, true);
        written = writeGameFile(context.document, path, context.values);
    }
    // A failed write returns before the removals, so at-bats kept in a recovery file survive it.
    if (!written) {
        context.prompts.showMessage("Game Not Saved", written.reason(), MessageIcon::Exclamation);
        return written;
    }
    removeRecoveryFile(before);
    removeRecoveryFile(path);
    return written;
}

} // namespace

FileResult saveGame(ScoringLoop& loop) {
    return saveTo(loop, loop.context().document.fileName);
}

FileResult saveGameAs(ScoringLoop& loop, const std::string& path) {
    return saveTo(loop, withDefaultExtension(path, ".gam"));
}

FileResult writeRecoveryFile(ScoringLoop& loop) {
    ScoringContext& context = loop.context();
    if (context.document.fileName.empty()) {
        return FileResult::success();
    }
    std::vector<uint8_t> bytes;
    {
        const SavedPosition saved(context, false);
        bytes = encodeGameFile(context.document, context.values);
    }
    return saveFileSafely(recoveryFileFor(context.document.fileName), bytes);
}
