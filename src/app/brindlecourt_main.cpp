// The `brindlecourt` command: plays the game headless, runs scenario scripts, reads and writes
// the stored preferences, and checks the content files.

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/commands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return bc::app::runCommand(args, std::cout, std::cerr);
}
