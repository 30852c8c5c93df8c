#pragma once
// The publisher's Android-side plug-in, reached as plain method calls on two Android objects:
// its main object and its preference object, each obtained through "getInstance" with the
// current activity. Arguments and answers are plain values; a call to an object that could not
// be obtained (the plug-in is missing) fails and answers nothing.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/engine_system.h"
#include "platform/sdk/device_platform.h"
#include "platform/sdk/event_log.h"

namespace bc {

using PluginValue = EventValue;

enum class PluginObject { Initializer, Preferences };

class PublisherPlugin : public EngineSystem {
public:
    // "getInstance" on the object's class; false when the class is missing.
    virtual bool getInstance(PluginObject object, const AndroidActivity& activity) = 0;
    // Calls a method by name on an object obtained before; nothing when it was not.
    virtual std::optional<PluginValue> call(PluginObject object, std::string_view method,
                                            const std::vector<PluginValue>& arguments) = 0;
};

}  // namespace bc
