#pragma once
// The screens of the main menu. Other menus open a screen by naming its type, and the scene
// gives one screen record per type; the values are stored as int.

namespace bc {

enum class ScreenType { Main = 0, Store = 1, Shop = 2, Exit = 3, Loading = 4, BonusLevel = 5 };

// For log lines: "Main", "Store", ...; a value outside the enumeration reads "?".
constexpr const char* screenTypeName(ScreenType type) {
    switch (type) {
        case ScreenType::Main:
            return "Main";
        case ScreenType::Store:
            return "Store";
        case ScreenType::Shop:
            return "Shop";
        case ScreenType::Exit:
            return "Exit";
        case ScreenType::Loading:
            return "Loading";
        case ScreenType::BonusLevel:
            return "BonusLevel";
    }
    return "?";
}

}  // namespace bc
