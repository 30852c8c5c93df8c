#pragma once
// Registers the game's scenes with the engine, built from the content: the splash scene (build
// index 0), "MainMenu", "GoogleUmpScene" and "GamePlay".

namespace bc {
class Engine;
}
namespace bc::content {
struct Content;
}

namespace bc::scenes {

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kConsentScene = "GoogleUmpScene";
inline constexpr const char* kGamePlayScene = "GamePlay";

// The content must outlive the engine's scenes (builders read it on every load).
void registerGameScenes(Engine& engine, const content::Content& content);

}  // namespace bc::scenes
