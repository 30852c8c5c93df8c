#pragma once
// The two ad managers and the coin-credit component live for the whole app: the splash scene
// builds them from the content's ad settings and they mark themselves to survive every later
// load. `addInterstitialTrigger` places an interstitial trigger on a screen's object.

#include <string>

namespace bc {
class Engine;
class GameObject;
class Loading;
}  // namespace bc
namespace bc::content {
struct Settings;
}

namespace bc::scenes {

void buildAdObjects(Engine& engine, const content::Settings& settings);
void addInterstitialTrigger(GameObject& object, bool isMainMenu, const std::string& placement);
// Gives a loader the interstitial trigger it activates once its bar passes one half.
void addLoadingInterstitial(Loading& loading, bool isMainMenu, const std::string& placement);

}  // namespace bc::scenes
