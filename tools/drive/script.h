// A script is one command a line, its words parted by blanks; "#" begins a comment.
#pragma once

#include <iosfwd>
#include <string>

namespace plumbay {

class Driver;

// The lines that a script may have, for the program's help.
std::string ScriptHelp();

// Stops at the first line that fails, or during which the frame loop caught an exception, and throws
// DriveError naming it.
void RunScript(Driver& driver, std::istream& script, std::ostream& out);

}  // namespace plumbay
