/*
 * Drives the game host from the page's calls. Each frame feeds the clock, ticks the engine once,
 * then samples the rider, hands new addresses and haptic pulses to the page and describes the
 * picture; the later steps read what the tick produced, so they must follow it. Pointer, pause and
 * policy calls do nothing until boot() has succeeded. Addresses and pulses are read from the
 * engine's lists through remembered positions, so each is handled once.
 */
#include "app/web/web_game.h"

#include <algorithm>

#include "app/view/ad_overlay.h"
#include "app/view/front_end_input.h"
#include "app/view/synth_mixer.h"
#include "app/web/game_state_json.h"
#include "app/web/safe_address.h"
#include "data/reference_manager.h"
#include "platform/haptics/recording_haptics.h"
#include "platform/input/input.h"
#include "platform/sdk/ad_stage.h"
#include "platform/sdk/device_platform_sandbox.h"
#include "platform/sdk/event_log.h"
#include "run/main_control_event_listner.h"

namespace bc::web {

// Members are initialised in the order the class declares them, and host_ is built from clock_ and
// content_, so both must stay declared before it.
WebGame::WebGame(content::Content content, PageCalls calls, GameHostOptions options)
    : content_(std::move(content)), calls_(std::move(calls)), host_(clock_, content_, options) {
    // The sink is added before boot(), so lines logged while booting reach the page too.
    if (calls_.log) host_.engine().log().addSink(calls_.log);
}

// Defined here because destroying input_ needs the full FrontEndInput type, which the header only
// declares.
WebGame::~WebGame() = default;

bool WebGame::boot(const GameHost::PreferenceOpener& openPreferences) {
    if (!host_.boot(openPreferences)) return false;
    // Created as soon as the host has booted, which is why frame() and setPaused() test only
    // booted() before using it, while the pointer methods test input_ itself.
    input_ = std::make_unique<FrontEndInput>(host_.input());
    input_->setFit(fit_);
    if (calls_.event) host_.events().addWriter(calls_.event);
    return true;
}

bool WebGame::hasQuit() const {
    return host_.engine().hasQuit();
}

void WebGame::frame(double seconds, int width, int height) {
    if (!host_.booted() || hasQuit()) return;
    // One fit serves both the pointer mapping and the presenter, so after a resize a press still
    // lands on what is drawn there.
    fit_ = WindowFit::forWindow(width, height);
    input_->setFit(fit_);
    // The clock must be fed before the tick, or the engine would run on the previous frame's time.
    clock_.feed(seconds);
    host_.tick();
    rider_.sample(host_.engine());
    openRequestedAddresses();
    forwardHaptics();
    presenter_.present(host_.engine(), fit_, world_, list_);
}

void WebGame::openRequestedAddresses() {
    const auto& addresses = host_.engine().application().openedAddresses();
    // The position also moves past refused addresses, so each gives one warning and not one per
    // frame.
    for (; addressesSeen_ < addresses.size(); ++addressesSeen_) {
        const std::string& address = addresses[addressesSeen_];
        if (!isOpenableAddress(address)) {
            host_.engine().log().warn(
                str("page: refused to open \"", address, "\": only web addresses open"));
            continue;
        }
        if (calls_.openAddress) calls_.openAddress(address);
    }
}

void WebGame::forwardHaptics() {
    const auto* haptics = host_.engine().service<RecordingHaptics>();
    if (!haptics) return;
    const auto& effects = haptics->effects();
    for (; hapticsSeen_ < effects.size(); ++hapticsSeen_) {
        // Adding 0.5 before the cut to int rounds: 0.02 s gives 20.5 and so 20, while 0.0001 s
        // gives 0.6 and is raised to 1. The clamp works on the double, so a very long pulse
        // becomes 10000 instead of overflowing the int.
        const double seconds = effects[hapticsSeen_].duration;
        // The pulse's own length, rounded to the millisecond the browser counts in; never 0,
        // which would cancel a pulse instead of playing one.
        const int milliseconds = static_cast<int>(std::clamp(seconds * 1000.0 + 0.5, 1.0, 10000.0));
        if (calls_.vibrate) calls_.vibrate(milliseconds);
    }
}

// The answer is true only while the registry exists, its control listener is set and that object
// is active in the hierarchy; a null on the way means false.
bool WebGame::wantsScreenAwake() const {
    if (!host_.booted() || hasQuit() || host_.engine().application().isPaused()) return false;
    const ReferenceManager* registry = ReferenceManager::instance.get();
    const auto* holdArea = registry ? registry->_mainControlEventListner.get() : nullptr;
    return holdArea && holdArea->gameObject().activeInHierarchy();
}

void WebGame::mouse(PointerEventType type, Vec2 canvas) {
    if (!input_) return;
    // The ad overlay is asked first; a pointer event it takes never reaches the game's input.
    if (AdOverlay::takesPointer(host_.engine(), *input_, type, canvas)) return;
    switch (type) {
        case PointerEventType::Down:
            input_->mouseDown(canvas);
            break;
        case PointerEventType::Up:
            input_->mouseUp(canvas);
            break;
        case PointerEventType::Move:
            input_->mouseMove(canvas);
            break;
        case PointerEventType::Cancel:
            // This lets go of every held pointer, fingers included; a touch cancel does the same
            // to the mouse.
            input_->cancelAll();
            break;
    }
}

void WebGame::touch(PointerEventType type, int64_t finger, Vec2 canvas) {
    if (!input_) return;
    if (AdOverlay::takesPointer(host_.engine(), *input_, type, canvas)) return;
    switch (type) {
        case PointerEventType::Down:
            input_->fingerDown(finger, canvas);
            break;
        case PointerEventType::Up:
            input_->fingerUp(finger, canvas);
            break;
        case PointerEventType::Move:
            input_->fingerMove(finger, canvas);
            break;
        case PointerEventType::Cancel:
            input_->cancelAll();
            break;
    }
}

void WebGame::backKey() {
    if (host_.booted() && input_) input_->backKey();
}

void WebGame::setPaused(bool paused) {
    if (!host_.booted()) return;
    // The engine cancels the pointers it holds; the mapping must forget them too, or the next
    // press of a finger it still thinks is down would be dropped.
    if (paused) input_->cancelAll();
    host_.engine().setApplicationPaused(paused);
}

void WebGame::setAdPolicy(int policy) {
    // The range check keeps the index inside kPolicies, so a new policy needs both the table and
    // this bound changed.
    if (!host_.booted() || policy < 0 || policy > 3) return;
    static constexpr AdPolicy kPolicies[] = {AdPolicy::Manual, AdPolicy::Finish, AdPolicy::Close,
                                             AdPolicy::Fail};
    if (AdStage* stage = host_.engine().service<AdStage>())
        stage->setPolicy(kPolicies[static_cast<size_t>(policy)]);
}

void WebGame::startRecording(uint64_t contentIdentity) {
    host_.startRecording("page", contentIdentity,
                         [this](std::string_view text) { recording_.append(text); });
}

// The closing text goes onto a copy, so recording can continue afterwards and be read again later.
std::string WebGame::recording() const {
    const replay::Recorder* recorder = host_.recorder();
    return recorder ? recording_ + recorder->closingText() : std::string();
}

void WebGame::setOnline(bool online) {
    if (!host_.booted()) return;
    if (auto* device = host_.engine().service<DevicePlatformSandbox>()) device->setOnline(online);
}

std::span<const float> WebGame::pullAudio(int frames) {
    if (!host_.booted() || frames < 1) return {};
    frames = std::min(frames, kMostAudioFrames);
    // The buffer's size is the request, as render gets no separate frame count. The returned span
    // points into audio_, which the next pull overwrites and may move.
    audio_.resize(static_cast<size_t>(frames) * SynthMixer::kChannels);
    host_.mixer().render(audio_);
    return audio_;
}

int WebGame::sampleRate() {
    return host_.booted() ? host_.mixer().sampleRate() : 0;
}

std::string WebGame::stateJson() {
    return gameStateJson(host_.engine(), rider_);
}

}  // namespace bc::web
