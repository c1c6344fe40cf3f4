#pragma once
// Store, community and support addresses, and the names of remote settings.
#include <string>
#include <string_view>

namespace Tidewell {

struct ApplicationSettings;
class SocialAPIManager;

class PlatformHelper {
public:
    // The store identifier of the other phone platform; unused here, so empty until a build sets it.
    static inline std::string AppleID;

    // "market://details?id=<identifier>".
    static std::string GetStoreLink(std::string_view applicationIdentifier);
    // The link of the first entry whose ApiType is the social bridge's; "#" without a bridge, without such an
    // entry, or when the entry has no link.
    static std::string GetCommunityLink(const ApplicationSettings& settings, const SocialAPIManager* social);
    static std::string GetSupportLink(const ApplicationSettings& settings, const SocialAPIManager* social);
    static std::string RemoteSettingsKey(std::string key) { return key; }
};

}  // namespace Tidewell
