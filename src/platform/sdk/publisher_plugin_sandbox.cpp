/*
 * Answers the plug-in's named calls from memory and logs each one. An object must be obtained
 * through getInstance() before call() does more than log for it. Preference calls go on to
 * preferences(), which works on values_; "apply" copies that map to applied_, the one
 * appliedPreferences() shows.
 */
#include "platform/sdk/publisher_plugin_sandbox.h"

namespace bc {

namespace {

const char* objectName(PluginObject object) {
    return object == PluginObject::Initializer ? "initializer" : "preferences";
}

const std::string* text(const std::vector<PluginValue>& arguments, size_t i) {
    return i < arguments.size() ? std::get_if<std::string>(&arguments[i]) : nullptr;
}

}  // namespace

bool PublisherPluginSandbox::getInstance(PluginObject object, const AndroidActivity& activity) {
    log_.record(kSdk, "getInstance",
                {arg("object", objectName(object)),
                 arg("activity", std::string_view(activity.name)), arg("installed", installed_)});
    // The result replaces the earlier one, so a failed second attempt takes an obtained object
    // away again. setInstalled(false) alone leaves objects obtained before it working.
    const bool obtained = installed_ && activity.valid();
    (object == PluginObject::Initializer ? initializer_ : preferencesObject_) = obtained;
    return obtained;
}

std::optional<PluginValue> PublisherPluginSandbox::call(PluginObject object,
                                                        std::string_view method,
                                                        const std::vector<PluginValue>& arguments) {
    const bool obtained = object == PluginObject::Initializer ? initializer_ : preferencesObject_;
    std::vector<EventArgument> logged{arg("object", objectName(object)), arg("obtained", obtained)};
    for (size_t i = 0; i < arguments.size(); ++i) {
        // The main object's calls lead with the activity; the preference calls with a key.
        const bool activity = object == PluginObject::Initializer && i == 0;
        logged.push_back({activity ? "activity" : "a" + std::to_string(i + 1), arguments[i]});
    }
    log_.record(kSdk, std::string(method), std::move(logged));
    // The record is already written, so a call on an object that was not obtained still shows in
    // the log, with "obtained" false.
    if (!obtained) return std::nullopt;
    if (object == PluginObject::Preferences) return preferences(method, arguments);
    return std::nullopt;
}

std::optional<PluginValue> PublisherPluginSandbox::preferences(
    std::string_view method, const std::vector<PluginValue>& arguments) {
    // Null when the first argument is missing or not a string. "clear" and "apply" need no key, so
    // they come before the check that refuses a null one.
    const std::string* key = text(arguments, 0);
    if (method == "clear") {
        values_.clear();
        return std::nullopt;
    }
    if (method == "apply") {
        applied_ = values_;
        return std::nullopt;
    }
    if (!key) return std::nullopt;
    if (method == "getString" || method == "getInt" || method == "getFloat") {
        if (auto it = values_.find(*key); it != values_.end()) return it->second;
        // The second argument is the caller's default: getInt("lives", 3) answers 3 until "lives"
        // is put. A stored value comes back with the type it was put with, whichever getter asks.
        if (arguments.size() > 1) return arguments[1];
        return std::nullopt;
    }
    if (method == "contains") return PluginValue(values_.count(*key) > 0);
    if (method == "remove") {
        values_.erase(*key);
        return std::nullopt;
    }
    if ((method == "putString" || method == "putInt" || method == "putFloat") &&
        arguments.size() > 1) {
        values_[*key] = arguments[1];
    }
    return std::nullopt;
}

}  // namespace bc
