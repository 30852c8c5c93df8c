#pragma once
// What the sandbox ad networks put on a phone's screen, drawn over the game: the full-screen ad
// on the ad stage (what it is, its countdown and a close button: closed before the countdown
// ends it is closed early, closed after it the ad was watched to the end), the banner strips
// where each network places them, and the toast. While a full-screen ad is on screen it takes
// every press; a release still reaches the game, so nothing held stays held.

#include <optional>
#include <string>

#include "app/view/draw_list.h"
#include "platform/input/pointer_event.h"
#include "platform/ui/ui_rect.h"

namespace bc {

class Engine;
class FrontEndInput;

class AdOverlay {
public:
    static constexpr UiRect kCloseButton{326, 24, 48, 48};
    static constexpr UiRect kMediationBanner{35, 794, 320, 50};  // bottom centre
    static constexpr UiRect kPrimaryBanner{70, 0, 320, 50};      // top right
    static constexpr UiRect kToast{45, 700, 300, 56};

    static void draw(const Engine& engine, DrawList& list);

    // A pointer event from a front end (window coordinates), before the game sees it: true
    // when the ad screen took it. A press on the close button ends the ad.
    static bool takesPointer(Engine& engine, const FrontEndInput& input, PointerEventType type,
                             Vec2 window);

    // The texts of the ad screen as drawn now, for front-end state reports; empty without an ad.
    struct AdScreenText {
        std::string title;
        std::string countdown;
    };
    static std::optional<AdScreenText> adScreenText(const Engine& engine);
};

}  // namespace bc
