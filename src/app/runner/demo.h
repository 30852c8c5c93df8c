#pragma once
// The built-in demo session of `brindlecourt sim` without a script: plays levels the way a
// player would and tells, line by line, what happens.

#include <iosfwd>

namespace bc::app {

class Session;

// False when the session could not go on (the reason is in session.error()).
bool runDemo(Session& session, std::ostream& out);

}  // namespace bc::app
