#pragma once
// The subcommands of the `brindlecourt` program, callable from tests with their own streams.
//
//   brindlecourt sim [--data DIR] [--seed N] [--fps N] [--script FILE|-] [--events FILE]
//                    [--log FILE] [--content DIR] [--record FILE]
//   brindlecourt replay FILE [--events FILE] [--data DIR] [--until FRAME] [--content DIR]
//   brindlecourt prefs dump|get KEY|set KEY TYPE VALUE|reset [--data DIR]
//   brindlecourt check-content [DIR]
//
// Options take "--name value" or "--name=value"; after "--" every word is positional.
//
// Exit codes: 0 done; 1 the content is invalid, the session could not start, progress could
// not be saved or output could not be written (a line names the cause); 2 a bad command line
// or a script line that failed ("line N: ...").

#include <iosfwd>
#include <string>
#include <vector>

namespace bc::app {

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runReplay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runPrefs(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runCheckContent(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Where the content lives when no --content is given: $BRINDLECOURT_CONTENT, else the
// repository's content folder this program was built from.
std::string defaultContentFolder();

}  // namespace bc::app
