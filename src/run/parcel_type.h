#pragma once
// The two kinds of parcel a level deals in: the pizza boxes every rider starts with, and the
// special parcels a shop can load on top of them. Checkpoints say which kind their customer
// waits for; stored as the numbers content is authored with.

namespace bc {

enum class ParcelType { SimplePizzaBox = 0, SpecialBox = 1 };

}  // namespace bc
