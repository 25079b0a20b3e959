// kvbtool-print: the printouts of `kvbtool print`, run by kvbtool with its
// own command line ("kvbtool print KIND ..."). It is the only executable of
// kvbtool that links Qt.

#include "app/out_of_memory.h"
#include "commands.h"

#include <string_view>

int main(int argc, char** argv) {
    endOnUnhandledOutOfMemory("kvbtool");
    if (argc < 2 || std::string_view(argv[1]) != "print") {
        return fail("kvbtool-print runs as kvbtool print; see kvbtool's usage");
    }
    return runPrint(std::vector<std::string>(argv + 2, argv + argc));
}
