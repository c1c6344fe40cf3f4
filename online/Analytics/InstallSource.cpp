/*
 * Settles one text by successive overwrites: the conversion status first, the referrer over it,
 * the fallback last. The flag is set after all of them, so a routine that never gets past its wait
 * leaves the install unmarked.
 */
#include "online/Analytics/InstallSource.h"

#include <algorithm>
#include <cctype>

namespace Tidewell::Analytics {

Engine::Routine InstallSource::Find(EventLogger::AFManager* afManager, const IInstallReferrerSource* social,
                                    Engine::PreferenceStore& preferences, std::string& source) {
    source.clear();
    if (afManager) {
        auto data = co_await afManager->GetConversionDataAsync();
        if (data) {
            if (const auto* status = data->Find("af_status"); status && status->IsString()) {
                source = status->AsString();
                // The unsigned char parameter keeps bytes above 127 from reaching tolower as
                // negative values, which it does not accept.
                std::transform(source.begin(), source.end(), source.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            }
        }
    }
    if (social) source = social->InstallReferrer();
    if (source.empty()) source = "organic";
    preferences.SetInt(PreferencesKey, 1);
}

}  // namespace Tidewell::Analytics
