#pragma once
// The scene "GoogleUmpScene": the consent flow runs as it starts; the screen shows the consent
// form object (on Android), the privacy policy button and a way back to the menu.

namespace bc {
class Engine;
}
namespace bc::content {
struct Content;
}

namespace bc::scenes {

void buildConsentScene(Engine& engine, const content::Content& content);

}  // namespace bc::scenes
