#pragma once
// A thin wrapper around the publisher plug-in's own preference file: each operation is
// forwarded to the plug-in's preference object under its Android method name. The object is
// obtained on first use; when the plug-in is missing the getters answer their default.

#include <string>
#include <string_view>

namespace bc {

class Engine;

class AppPreferences {
public:
    explicit AppPreferences(Engine& engine) : engine_(engine) {}

    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0);
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void Save();

private:
    bool appPreferences();

    Engine& engine_;
    bool obtained_ = false;
    bool tried_ = false;
};

}  // namespace bc
