#include "flow/game_save.h"

#include "data/file_names.h"
#include "data/game_file.h"

namespace {

FileResult saveTo(ScoringLoop& loop, const std::string& path) {
    ScoringContext& context = loop.context();
    int16_t& index = context.batterIndex();
    const int16_t shown = index;
    const int16_t last =
        context.document.lastAtBatUpTo(context.battingSide(), context.values.state.currentInning);
    index = last;
    context.battingHalf().lastAtBat = last;
    FileResult written = writeGameFile(context.document, path, context.values);
    index = shown;
    if (!written) {
        context.prompts.showMessage("Game Not Saved", written.reason(), MessageIcon::Exclamation);
    }
    return written;
}

} // namespace

FileResult saveGame(ScoringLoop& loop) {
    return saveTo(loop, loop.context().document.fileName);
}

FileResult saveGameAs(ScoringLoop& loop, const std::string& path) {
    return saveTo(loop, withDefaultExtension(path, ".gam"));
}
