/*
 * Formats the store address and picks community and support links from the settings; both link
 * methods share one search and differ only in the list they pass.
 */
#include "core/Platform/PlatformHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "core/Settings/ApplicationSettings.h"
#include "core/Social/SocialAPIManager.h"

namespace Tidewell {

namespace {

std::string LinkFor(const std::vector<PlatformLink>& links, const SocialAPIManager* social) {
    if (social == nullptr) return "#";
    const int apiType = social->ApiType();
    // Only the first entry of the type counts. If two entries have ApiType 3 and the first has an
    // empty link, the result is "#" and the second is not tried.
    auto it = std::find_if(links.begin(), links.end(),
                           [apiType](const PlatformLink& link) { return link.ApiType == apiType; });
    if (it == links.end() || it->Link.empty()) return "#";
    return it->Link;
}

}  // namespace

std::string PlatformHelper::GetStoreLink(std::string_view applicationIdentifier) {
    return fmt::format("market://details?id={0}", applicationIdentifier);
}

std::string PlatformHelper::GetCommunityLink(const ApplicationSettings& settings, const SocialAPIManager* social) {
    return LinkFor(settings.CommunityLinks, social);
}

std::string PlatformHelper::GetSupportLink(const ApplicationSettings& settings, const SocialAPIManager* social) {
    return LinkFor(settings.SupportLinks, social);
}

}  // namespace Tidewell
