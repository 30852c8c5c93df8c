#pragma once
// The clips of the rider's own sound player, by the numbers the rider's sound table is authored
// with. The delivery run names them (a throw, a collected bundle, the finish, the crash); the
// sound player itself arrives with the audio work and plays what it is asked.

namespace bc {

enum class AudioName { Throw = 0, CashCollect = 1, WinTrigger = 2, Fail = 3 };

}  // namespace bc
