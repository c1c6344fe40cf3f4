/*
 * Gathers device facts from the data folder, the network interfaces and the locale variables. The
 * id is loaded or made once, in the constructor, while reachability and language are worked out
 * anew on each call.
 */
#include "platform/engine/Device.h"

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <random>

namespace Engine {

namespace {

constexpr std::size_t IdLength = 32;

// Accepts exactly what NewId produces, so upper-case hex digits are refused too.
bool IsId(std::string_view text) {
    return text.size() == IdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string NewId() {
    static constexpr char Digits[] = "0123456789abcdef";
    std::random_device entropy;
    std::string id;
    while (id.size() < IdLength) {
        auto word = entropy();
        // Each 32-bit word gives eight digits, lowest four bits first: a word ending in 0x2A adds
        // "a", then "2". Four words fill the id.
        for (int k = 0; k < 8; ++k, word >>= 4) id += Digits[word & 0x0F];
    }
    return id;
}

std::string LoadOrMakeId(const std::filesystem::path& file) {
    auto text = Files::ReadText(file);
    if (text) {
        std::string_view id = text.Value();
        while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.remove_suffix(1);
        if (IsId(id)) return std::string(id);
        Log::Warning("The device id file {0} holds no device id; a new id replaces it", file.string());
    } else if (text.Code() != std::errc::no_such_file_or_directory) {
        // A missing file is the normal first run and gets no warning; other read errors do.
        Log::Warning("Unable to read the device id: {0}; a new id replaces it", text.Error());
    }
    auto id = NewId();
    // The id is returned even when saving fails. The newline added here is trimmed again on
    // reading.
    if (auto saved = Files::WriteAtomic(file, id + "\n"); !saved)
        Log::Error("Unable to keep the device id, it lasts for this run only: {0}", saved.Error());
    return id;
}

// Tests the ten leading bits of fe80::/10: febf::1 matches, as 0xbf & 0xc0 is 0x80, while fec0::1
// does not.
bool IsLinkLocal(const in6_addr& address) { return address.s6_addr[0] == 0xfe && (address.s6_addr[1] & 0xc0) == 0x80; }

}  // namespace

Device::Device(const std::filesystem::path& dataFolder, std::string version, std::string identifier,
               PlatformType platform)
    : _uniqueId(LoadOrMakeId(dataFolder / IdFileName)), _version(std::move(version)),
      _identifier(std::move(identifier)), _platform(platform) {}

Reachability Device::InternetReachability() const {
    return _forcedReachability ? *_forcedReachability : DetectReachability();
}

Reachability Device::DetectReachability() {
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) return Reachability::NotReachable;
    bool reachable = false;
    for (const ifaddrs* it = interfaces; it != nullptr && !reachable; it = it->ifa_next) {
        // An interface entry may come without an address, so the pointer is checked before its
        // family is read.
        if (it->ifa_addr == nullptr || (it->ifa_flags & IFF_UP) == 0 || (it->ifa_flags & IFF_LOOPBACK) != 0) continue;
        if (it->ifa_addr->sa_family == AF_INET) reachable = true;
        // Every interface that is up has an IPv6 link-local address; it reaches nothing beyond the link.
        if (it->ifa_addr->sa_family == AF_INET6) {
            sockaddr_in6 address{};
            // Copied bytewise into a real sockaddr_in6 instead of reading the generic address
            // through a cast pointer.
            std::copy_n(reinterpret_cast<const unsigned char*>(it->ifa_addr), sizeof address,
                        reinterpret_cast<unsigned char*>(&address));
            reachable = !IsLinkLocal(address.sin6_addr);
        }
    }
    ::freeifaddrs(interfaces);
    return reachable ? Reachability::ReachableViaLocalArea : Reachability::NotReachable;
}

std::string Device::SystemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides, even if it names no language: LC_ALL=C with
        // LANG=ru_RU gives "en".
        if (value != nullptr && *value != '\0') return LanguageOf(value);
    }
    return "en";
}

std::string Device::LanguageOf(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    auto end = locale.find_first_of("_.@-");
    // Without a separator, end is npos and the whole text is taken.
    auto language = locale.substr(0, end);
    // Three letters pass as well: "fil_PH" gives "fil".
    if (language.size() < 2 || language.size() > 3 || !std::all_of(language.begin(), language.end(), [](char c) {
            return std::isalpha(static_cast<unsigned char>(c));
        }))
        return "en";  // "C", "POSIX", "C.UTF-8" and anything unreadable
    std::string code(language);
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}

}  // namespace Engine
