#pragma once
// The engine's remote settings: values a live configuration would push to the installed game, read by key.
// The desktop fetches none, so every key reads its default unless a test or a developer run sets it.
#include <map>
#include <string>
#include <string_view>

namespace Engine {

class RemoteSettings {
public:
    bool GetBool(std::string_view key, bool defaultValue) const {
        auto it = _bools.find(key);
        return it != _bools.end() ? it->second : defaultValue;
    }
    void SetBool(std::string key, bool value) { _bools[std::move(key)] = value; }
    std::string GetString(std::string_view key, std::string_view defaultValue) const {
        auto it = _texts.find(key);
        return it != _texts.end() ? it->second : std::string(defaultValue);
    }
    void SetString(std::string key, std::string value) { _texts[std::move(key)] = std::move(value); }

private:
    std::map<std::string, bool, std::less<>> _bools;
    std::map<std::string, std::string, std::less<>> _texts;
};

}  // namespace Engine
