/*
 * Gives a subcommand its error exit in one expression, return fail(...).
 */
#include "commands.h"

#include <iostream>

int fail(const std::string& message) {
    std::cerr << "kvbtool: " << message << '\n';
    return 1;
}
