#include "setup/setup_inf.h"
#include "setup/text_encoding.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

bool fitsOneLine(const std::string& line, std::size_t limit) {
    return line.size() <= limit && line.find('\n') == std::string::npos;
}

// Every byte sequence made UTF-8 is valid UTF-8, as the menu and the dialog need.
bool isUtf8(const std::string& text) {
    return utf8Text(text) == text;
}

} // namespace

// Any bytes as setup.inf: the reader keeps each line within its limit, the
// count of lines to install within the lines read, and a file line it calls
// installable names a file inside the destination.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const SetupInf inf = parseSetupInf(in);
    bool sound = fitsOneLine(inf.caption, 254) && fitsOneLine(inf.destinationFolder, 254) &&
                 fitsOneLine(inf.secondItemDescription, 254) &&
                 fitsOneLine(inf.firstItemFile, 99) && fitsOneLine(inf.secondItemFile, 99) &&
                 inf.installCount() <= inf.files.size() && isUtf8(utf8Text(inf.caption));
    for (const FileLine& line : inf.files) {
        sound = sound && !line.text.empty() && fitsOneLine(line.text, 254);
        if (isInstallable(line)) {
            sound = sound && isPlainFileName(line.source) && isPlainFileName(line.destination) &&
                    line.destination.find(' ') == std::string::npos;
        }
    }
    if (!sound) {
        std::abort();
    }
    return 0;
}
