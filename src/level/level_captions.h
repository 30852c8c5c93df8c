#pragma once
// The texts that name a level on the gameplay screen and the result panels, and the accuracy
// figure both result panels show. Bonus levels say so on the gameplay screen only; the panels
// always give the number.

#include <string>

namespace bc {

// "Bonus Level" for the bonus indices, otherwise "Level 7".
std::string gameplayLevelCaption(int levelIndex, int levelNumber);
// "LEVEL 7".
std::string winLevelCaption(int levelNumber);
// "LEVEL 7 Failed".
std::string failLevelCaption(int levelNumber);

// The whole part of hits × 100 / shots fired, truncated toward zero; 0 when nothing was fired.
int shotAccuracy(int shotsFired, int shotsHit);

}  // namespace bc
