#pragma once
// An interface image that shows a picture from the network by its address, as its override picture (its
// own picture returns when the override is cleared). Each address is downloaded once and shared with
// every other network image through one cache for the run; PrefetchImage fills it ahead of time.
// Only http and https addresses are fetched; downloads and pictures are bounded (NetworkImageLimits).
// A failed download changes nothing and is not logged; a later request of the address tries again.
#include <optional>
#include <string>

#include "core/Widgets/Images/NetworkImageCache.h"
#include "core/Widgets/Images/NetworkImageLimits.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Injectable.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace Tidewell {

class NetworkImage : public UI::Image, public Inject::Injectable<NetworkImage> {
public:
    INJECT_METHOD(Net::HttpClient& http) { _http = &http; }
    void SetHttpClient(Net::HttpClient* http) { _http = http; }

    // Empty: clears the override and forgets the address. The address shown now: nothing. Cached: shown at
    // once. Otherwise, unless cacheOnly, downloaded by a routine on this view (it ends with the view);
    // of several downloads the one that finishes last is shown.
    void LoadImage(const std::string& imageURL, bool cacheOnly = false);
    // Forgets the address, stops this view's downloads and shows `sprite`.
    void LoadImage(Render::SpritePtr sprite);

    // Downloads the address into the cache without showing it; nothing when it is cached already.
    // waitTime > 0: gives up (caching nothing) after that much scaled time; otherwise waits for the end.
    static Engine::Routine PrefetchImage(Net::HttpClient& http, std::string imageURL, float waitTime);
    Engine::Routine FetchImage(std::string imageURL);

    const std::optional<std::string>& LoadedURL() const { return _loadedURL; }

    static NetworkImageCache& Cache();
    static const NetworkImageLimits& Limits();
    // Applies the cache bounds at once.
    static void SetLimits(const NetworkImageLimits& limits);

private:
    static Render::SpritePtr MakeSprite(std::shared_ptr<Render::Texture> texture);

    Net::HttpClient* _http = nullptr;
    std::optional<std::string> _loadedURL;
};

}  // namespace Tidewell
