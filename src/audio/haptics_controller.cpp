#include "audio/haptics_controller.h"

#include "platform/engine/engine.h"
#include "platform/haptics/haptics.h"

namespace bc {
namespace {

constexpr float kAmplitude = 1.0f;
constexpr float kFrequency = 0.0f;
constexpr float kUnitsPerSecond = 100.0f;

}  // namespace

void HapticsController::Vibrate(Engine& engine, float milliseconds) {
    if (!isVibrations) return;
    Haptics* haptics = engine.service<Haptics>();
    if (!haptics) {
        engine.log().debug(
            str("HapticsController: no haptics service; pulse of ", milliseconds, " not played"));
        return;
    }
    // The service refuses, with its own log line, a duration that is not above zero.
    haptics->playConstant(kAmplitude, kFrequency, milliseconds / kUnitsPerSecond);
}

}  // namespace bc
