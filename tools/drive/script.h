// A script is one command a line, its words parted by blanks; "#" begins a comment.
#pragma once

#include <iosfwd>

namespace plumbay {

class Driver;

// Stops at the first line that fails, or during which the frame loop caught an exception, and throws
// DriveError naming it.
void RunScript(Driver& driver, std::istream& script, std::ostream& out);

}  // namespace plumbay
