#pragma once
// Run-time flags shared across the game, set while it runs and never stored: which ad network
// the interstitial triggers use, whether the current level has ended, the level index read at
// the level's start, and whether app-open ads may be shown (overwritten by remote
// configuration).

namespace bc {

struct GlobalConstant {
    static inline bool isHybrid = true;
    static inline bool isMediation = true;
    static inline bool IsGameOver = false;
    static inline int IsCurrentLvl = 0;
    static inline int GunSelectCounter = 0;
    static inline bool IsAppOpen = true;
};

}  // namespace bc
