#pragma once
// Stands in for the publisher's plug-in: sdk "publisher-plugin", one record per call with the
// object, the method and its arguments ("activity" for the activity, then "a1", "a2", ...).
// The preference object keeps its values in memory and answers the getters; the main object
// answers nothing. Tests can leave the plug-in out, as on a build without it.

#include <map>
#include <string>

#include "platform/sdk/publisher_plugin.h"

namespace bc {

class PublisherPluginSandbox : public PublisherPlugin {
public:
    static constexpr const char* kSdk = "publisher-plugin";

    explicit PublisherPluginSandbox(EventLog& log) : log_(log) {}

    bool getInstance(PluginObject object, const AndroidActivity& activity) override;
    std::optional<PluginValue> call(PluginObject object, std::string_view method,
                                    const std::vector<PluginValue>& arguments) override;

    void setInstalled(bool installed) { installed_ = installed; }
    // The plug-in preference file, as the plug-in itself sees it (applied values only).
    const std::map<std::string, PluginValue, std::less<>>& appliedPreferences() const {
        return applied_;
    }

private:
    std::optional<PluginValue> preferences(std::string_view method,
                                           const std::vector<PluginValue>& arguments);

    EventLog& log_;
    bool installed_ = true;
    bool initializer_ = false;
    bool preferencesObject_ = false;
    std::map<std::string, PluginValue, std::less<>> values_;
    std::map<std::string, PluginValue, std::less<>> applied_;
};

}  // namespace bc
