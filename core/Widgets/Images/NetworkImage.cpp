/*
 * Shows a picture by address: LoadImage answers at once from the shared cache where it can, and
 * otherwise starts FetchImage, which waits for a TextureDownload, shows the sprite and caches it.
 * PrefetchImage follows the same path without a view, so a later LoadImage finds the picture
 * ready. _loadedURL is set after the sprite is in place, so a failed fetch leaves both the
 * override and the remembered address as they were.
 */
#include "core/Widgets/Images/NetworkImage.h"

#include <memory>
#include <utility>

#include "core/Widgets/Images/TextureDownload.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
// A copied view keeps the pictures it was given, which its fields do not carry.
const UI::ComponentRegistration<NetworkImage> registration([](const NetworkImage& from, NetworkImage& to) {
    to.CopySpritesFrom(from);
});

NetworkImageLimits& CurrentLimits() {
    static NetworkImageLimits limits;
    return limits;
}
}  // namespace

NetworkImageCache& NetworkImage::Cache() {
    static NetworkImageCache cache(CurrentLimits().CacheMaxEntries, CurrentLimits().CacheMaxBytes);
    return cache;
}

const NetworkImageLimits& NetworkImage::Limits() { return CurrentLimits(); }

void NetworkImage::SetLimits(const NetworkImageLimits& limits) {
    // Stored before Cache() is called, so a cache first built here starts with the new bounds;
    // SetBounds then covers one that already exists.
    CurrentLimits() = limits;
    Cache().SetBounds(limits.CacheMaxEntries, limits.CacheMaxBytes);
}

Render::SpritePtr NetworkImage::MakeSprite(std::shared_ptr<Render::Texture> texture) {
    return Render::Sprite::FromTexture(std::move(texture));
}

void NetworkImage::LoadImage(const std::string& imageURL, bool cacheOnly) {
    if (imageURL.empty()) {
        // A download still running would otherwise show its picture after the clear.
        StopAllRoutines();
        SetOverrideSprite(nullptr);
        _loadedURL.reset();
        return;
    }
    if (_loadedURL == imageURL) return;
    if (auto cached = Cache().Get(imageURL)) {
        SetOverrideSprite(std::move(cached));
        _loadedURL = imageURL;
        return;
    }
    if (cacheOnly) return;
    StartRoutine(FetchImage(imageURL));
}

void NetworkImage::LoadImage(Render::SpritePtr sprite) {
    StopAllRoutines();
    _loadedURL.reset();
    SetOverrideSprite(std::move(sprite));
}

// The address is taken by value because the routine can outlive the caller's string across its
// waits.
Engine::Routine NetworkImage::FetchImage(std::string imageURL) {
    if (_http == nullptr) {
        Engine::Log::Warning("A network image has no web client");
        co_return;
    }
    TextureDownload download(*_http, imageURL, Limits());
    co_await Engine::WaitUntil{[&download] { return download.IsDone(); }};
    if (!download.Texture()) co_return;
    auto sprite = MakeSprite(download.Texture());
    SetOverrideSprite(sprite);
    Cache().Put(imageURL, sprite);
    _loadedURL = imageURL;
}

Engine::Routine NetworkImage::PrefetchImage(Net::HttpClient& http, std::string imageURL, float waitTime) {
    if (Cache().Contains(imageURL)) co_return;
    TextureDownload download(http, imageURL, Limits());
    if (waitTime <= 0) {
        co_await Engine::WaitUntil{[&download] { return download.IsDone(); }};
    } else {
        float waited = 0;
        while (!download.IsDone()) {
            co_await Engine::WaitFrame{};
            // Checked before the clock, so a picture that arrives in the frame the time runs out
            // is still cached. With waitTime 0.5 and frames of 0.2 s, the third frame reaches 0.6
            // and gives up.
            if (download.IsDone()) break;
            waited += static_cast<float>(Engine::Time::DeltaTime());
            if (waited >= waitTime) {
                download.Release();
                co_return;
            }
        }
    }
    if (download.Texture()) Cache().Put(imageURL, MakeSprite(download.Texture()));
}

}  // namespace Tidewell
