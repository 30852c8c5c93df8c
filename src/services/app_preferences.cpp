/*
 * Forwards preference reads and writes to the publisher plug-in's preferences object by method
 * name. Each public method first calls appPreferences, so the plug-in is asked for its instance
 * before the first real call, and then goes through forward. Without a plug-in, writes do nothing
 * and reads give the caller's default, or false for HasKey; a reply of an unexpected type is
 * treated the same way.
 */
#include "services/app_preferences.h"

#include <cstdint>
#include <limits>

#include "platform/engine/engine.h"
#include "platform/sdk/publisher_plugin.h"

namespace bc {

namespace {

PublisherPlugin* plugin(Engine& engine) {
    return engine.service<PublisherPlugin>();
}

// An empty result means there was no plug-in to call, or is whatever empty answer the plug-in
// itself gave; the readers treat both alike.
std::optional<PluginValue> forward(Engine& engine, std::string_view method,
                                   std::vector<PluginValue> arguments) {
    PublisherPlugin* p = plugin(engine);
    if (!p) return std::nullopt;
    return p->call(PluginObject::Preferences, method, arguments);
}

PluginValue text(std::string_view value) {
    return PluginValue(std::string(value));
}

}  // namespace

// Tries to obtain the instance once per object. tried_ is set before the attempt, so a failure is
// remembered too and later calls return the stored result without trying again.
bool AppPreferences::appPreferences() {
    if (!tried_) {
        tried_ = true;
        auto* device = engine_.service<DevicePlatform>();
        PublisherPlugin* p = plugin(engine_);
        obtained_ =
            device && p && p->getInstance(PluginObject::Preferences, device->currentActivity());
    }
    return obtained_;
}

std::string AppPreferences::GetString(std::string_view key, std::string_view defaultValue) {
    appPreferences();
    auto v = forward(engine_, "getString", {text(key), text(defaultValue)});
    if (v) {
        if (const auto* s = std::get_if<std::string>(&*v)) return *s;
    }
    return std::string(defaultValue);
}

int AppPreferences::GetInt(std::string_view key, int defaultValue) {
    appPreferences();
    // The default travels as a 64-bit integer, the type the reply is also read as. A reply of
    // 2147483648 is one past the int range and gives defaultValue instead of a wrapped number.
    auto v = forward(engine_, "getInt", {text(key), PluginValue(int64_t{defaultValue})});
    if (v) {
        // The plug-in's int is 32 bits; anything else it hands back is not one of ours.
        if (const auto* i = std::get_if<int64_t>(&*v);
            i && *i >= std::numeric_limits<int>::min() && *i <= std::numeric_limits<int>::max())
            return static_cast<int>(*i);
    }
    return defaultValue;
}

float AppPreferences::GetFloat(std::string_view key, float defaultValue) {
    appPreferences();
    auto v = forward(engine_, "getFloat", {text(key), PluginValue(double{defaultValue})});
    if (v) {
        if (const auto* d = std::get_if<double>(&*v)) return static_cast<float>(*d);
    }
    return defaultValue;
}

bool AppPreferences::HasKey(std::string_view key) {
    appPreferences();
    auto v = forward(engine_, "contains", {text(key)});
    // The pointer stays null for a missing reply or one that is not a bool, and both count as an
    // absent key.
    const bool* has = v ? std::get_if<bool>(&*v) : nullptr;
    return has && *has;
}

void AppPreferences::DeleteKey(std::string_view key) {
    appPreferences();
    forward(engine_, "remove", {text(key)});
}

void AppPreferences::DeleteAll() {
    appPreferences();
    forward(engine_, "clear", {});
}

void AppPreferences::SetString(std::string_view key, std::string_view value) {
    appPreferences();
    forward(engine_, "putString", {text(key), text(value)});
}

void AppPreferences::SetInt(std::string_view key, int value) {
    appPreferences();
    forward(engine_, "putInt", {text(key), PluginValue(int64_t{value})});
}

void AppPreferences::SetFloat(std::string_view key, float value) {
    appPreferences();
    forward(engine_, "putFloat", {text(key), PluginValue(double{value})});
}

void AppPreferences::Save() {
    appPreferences();
    forward(engine_, "apply", {});
}

}  // namespace bc
