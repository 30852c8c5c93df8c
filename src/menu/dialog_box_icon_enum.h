#pragma once
// Names of the dialog box's icon pictures. Kept for content that refers to them by number; the
// dialog itself never switches its icon.

namespace bc {

enum class DialogBoxIconEnum {
    CoinsIcon = 0,
    EnergyIcon = 1,
    LevelIcon = 2,
};

}  // namespace bc
