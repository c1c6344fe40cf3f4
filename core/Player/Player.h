#pragma once
// The player profile: only the members the platform services, the social bridge and the login use so far.
// The full model, its storage and its loading replace this declaration; nothing loads or saves it yet.
#include <optional>
#include <string>

#include "core/Social/SocialProfile.h"

namespace Tidewell {

class Player {
public:
    std::string SelfName;
    std::string SelfAvatar;
    std::string FacebookId;
    std::string FacebookName;
    std::string FacebookAvatar;
    bool DefaultStateLoaded = false;
    std::optional<Tidewell::SocialProfile> SocialProfile;
    int PureUsage = 0;
    int UsageTimer = 0;

    // The first non-empty of the self-chosen, the social and the Facebook name; empty when all are.
    std::string Name() const {
        if (!SelfName.empty()) return SelfName;
        if (SocialProfile && !SocialProfile->FirstName.empty()) return SocialProfile->FirstName;
        return FacebookName;
    }
    std::string Avatar() const {
        if (!SelfAvatar.empty()) return SelfAvatar;
        if (SocialProfile && !SocialProfile->Avatar.empty()) return SocialProfile->Avatar;
        return FacebookAvatar;
    }
    bool FacebookConnected() const { return !FacebookId.empty(); }
};

}  // namespace Tidewell
