#pragma once
// One picture fetched by address: a GET of an http or https address, its body capped, its size read from
// the PNG or JPEG header and refused beyond the pixel bound before anything is decoded. Destroying the
// download (or Release()) cancels the request; nothing calls back afterwards.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "core/Widgets/Images/NetworkImageLimits.h"
#include "platform/engine/Files.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Texture.h"

namespace Tidewell {

class TextureDownload {
public:
    // Starts at once. An address that is neither http nor https ends the download at once, failed,
    // without a request.
    TextureDownload(Net::HttpClient& http, const std::string& url, const NetworkImageLimits& limits);
    ~TextureDownload() = default;
    TextureDownload(const TextureDownload&) = delete;
    TextureDownload& operator=(const TextureDownload&) = delete;

    bool IsDone() const { return _state->done; }
    // The picture once done; null when the download or the picture failed.
    const std::shared_ptr<Render::Texture>& Texture() const { return _state->texture; }
    const std::string& Error() const { return _state->error; }
    // Cancels a running request.
    void Release() { _request.Cancel(); }

    static bool IsWebAddress(std::string_view url);
    // The picture in `bytes` (PNG or JPEG), refused when either side exceeds maxPixelSize.
    static Engine::FileResult<std::shared_ptr<Render::Texture>> Decode(std::string_view bytes, int maxPixelSize);

private:
    struct State {
        bool done = false;
        std::shared_ptr<Render::Texture> texture;
        std::string error;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
    Net::Request _request;
};

}  // namespace Tidewell
