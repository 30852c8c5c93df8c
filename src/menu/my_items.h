#pragma once
// The two kinds of shop item, stored as an int: rider skins (keys with "Basic") and bikes (keys
// with "Secondary").

namespace bc {

enum class MyItems { Primary = 0, Secondary = 1 };

}  // namespace bc
