#pragma once
// The built-in demo session of `brindlecourt sim` without a script: plays levels the way a
// player would and tells, line by line, what happens.

#include <iosfwd>
#include <vector>

namespace bc::app {

class Session;

// False when the session could not go on (the reason is in session.error()).
bool runDemo(Session& session, std::ostream& out);

enum class RideOutcome { Won, Failed, Stuck };

// From the main menu: taps to start and rides the level holding the screen, letting go for a
// moment before each point where an earlier try crashed (`crashes`, seconds of holding; a
// failed ride adds its own). A rating panel on the way is answered with five stars.
RideOutcome rideOnce(Session& session, std::vector<double>& crashes, std::ostream& narration);

}  // namespace bc::app
