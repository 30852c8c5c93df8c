#pragma once
// The game's class-wide values (run-time flags shared across it, never stored) put back to
// what a freshly launched app holds. A process that plays more than one session (the desktop
// self-test, the scenario tests) would otherwise start each after the first where the last one
// left them, and a recording made there would not replay in a fresh process.

namespace bc::replay {

void resetClassWideValues();

}  // namespace bc::replay
