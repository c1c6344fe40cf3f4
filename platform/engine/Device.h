#pragma once
// Facts about the device and the installed program: a unique id kept for the install, the program's version
// and identifier, the platform, internet reachability and the system language.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class Reachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

// Platform numbers as the game and the backend count them.
enum class PlatformType : int {
    Android = 11,
    WebPlayer = 17,
};

// The desktop build runs the phone composition and the backend knows no desktop number yet, so it reports
// Android; change this once the backend has a number of its own for it.
inline constexpr PlatformType CurrentPlatform = PlatformType::Android;

class Device {
public:
    // The file in the data folder that keeps the device id.
    static constexpr const char* IdFileName = "device_id";

    // Reads the device id from the data folder, or makes one (32 lower-case hex digits, random) and keeps it
    // there (the folder must exist); a file that does not hold an id is replaced. An id that cannot be kept
    // lasts for this run only.
    Device(const std::filesystem::path& dataFolder, std::string version, std::string identifier,
           PlatformType platform = CurrentPlatform);

    const std::string& UniqueId() const { return _uniqueId; }
    const std::string& Version() const { return _version; }        // e.g. "1.4.2"
    const std::string& Identifier() const { return _identifier; }  // e.g. "com.tidewell.game"
    PlatformType Platform() const { return _platform; }

    // Reachable via the local area when a network interface other than loopback is up with an address;
    // a forced value (tests, a developer setting) takes precedence until cleared with nullopt.
    Reachability InternetReachability() const;
    void ForceReachability(std::optional<Reachability> value) { _forcedReachability = value; }
    static Reachability DetectReachability();

    // The two-letter language code of the system's locale (LC_ALL, else LC_MESSAGES, else LANG); "en" when
    // none is set or it is "C" or "POSIX".
    static std::string SystemLanguage();
    // "ru_RU.UTF-8" -> "ru", "pt_BR" -> "pt", "sr@latin" -> "sr", "C" -> "en".
    static std::string LanguageOf(std::string_view locale);

private:
    std::string _uniqueId;
    std::string _version;
    std::string _identifier;
    PlatformType _platform;
    std::optional<Reachability> _forcedReachability;
};

}  // namespace Engine
