#pragma once
// Where this installation came from, found once for the first-time events: the attribution service's
// "af_status" (lower case), replaced by the social network's referrer when there is a bridge, "organic" when
// neither gives one. Finding it sets the install flag, so the first-time events are made once per install.
#include <string>

#include "core/Social/IInstallReferrerSource.h"
#include "online/AppsFlyer/AFManager.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Routine.h"

namespace Tidewell::Analytics {

struct InstallSource {
    static constexpr const char* PreferencesKey = "install_event_sended";

    static bool FlagSet(const Engine::PreferenceStore& preferences) {
        return preferences.GetInt(PreferencesKey, 0) == 1;
    }

    // Waits for the conversion data when there is an attribution manager; `source` receives the result.
    static Engine::Routine Find(EventLogger::AFManager* afManager, const IInstallReferrerSource* social,
                                Engine::PreferenceStore& preferences, std::string& source);
};

}  // namespace Tidewell::Analytics
