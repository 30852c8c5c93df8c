#pragma once
// Credits the old coin counter ("COINSEARNED") for a watched ad by ad type: type 0 is worth
// 1000 coins, type 1 is worth 100, any other type nothing. The credit lands half a second of
// real time later. The first instance registers and marks its object persistent; a later copy
// removes itself (its object stays, also persistent).

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class Data_KP : public Component {
public:
    static inline Ref<Data_KP> instance;
    static constexpr double kCreditDelay = 0.5;

    int AdType = 0;

    void RewardedAdWatched(int Type);
    // The coins a type is worth.
    static int CoinsFor(int Type);

protected:
    void Start() override;

private:
    Routine credit(int amount);
};

}  // namespace bc
