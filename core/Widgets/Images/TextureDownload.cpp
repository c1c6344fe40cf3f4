/*
 * Turns an address into a texture: the constructor checks the scheme and starts the request, and
 * the reply handler passes the body to Decode, which reads the size from the header before
 * SDL_image sees the data. The result lands in a State shared by the download and the handler,
 * which the owner polls through IsDone. Failures end there too, with done set, an error text and
 * no texture.
 */
#include "core/Widgets/Images/TextureDownload.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace Tidewell {

namespace {

struct PixelSize {
    std::uint32_t width;
    std::uint32_t height;
};

std::uint32_t Byte(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

std::uint32_t BigEndian16(std::string_view bytes, std::size_t at) { return Byte(bytes, at) << 8 | Byte(bytes, at + 1); }

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    return BigEndian16(bytes, at) << 16 | BigEndian16(bytes, at + 2);
}

std::optional<PixelSize> PngSize(std::string_view bytes) {
    static constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    // The first chunk must be IHDR: its type sits at byte 12, the width at 16 and the height at
    // 20, so 24 bytes are enough to know the size.
    if (bytes.size() < 24 || bytes.substr(0, 8) != signature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return PixelSize{BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
}

// Walks the markers up to the first start-of-frame, which holds the size.
std::optional<PixelSize> JpegSize(std::string_view bytes) {
    if (bytes.size() < 4 || Byte(bytes, 0) != 0xFF || Byte(bytes, 1) != 0xD8) return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (Byte(bytes, at) != 0xFF) return std::nullopt;
        const std::uint32_t marker = Byte(bytes, at + 1);
        // Extra 0xFF bytes may pad the space before a marker; step one byte and look again.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // These markers stand alone with no length field, so reading one would misplace the walk.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        // At the end of the image or the start of scan data no frame header has been seen, and
        // scan data can't be walked as segments.
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;
        const std::uint32_t length = BigEndian16(bytes, at + 2);
        // The length counts its own two bytes, so a smaller value is malformed.
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie inside the start-of-frame range but are not frame headers.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > bytes.size()) return std::nullopt;
            // After the marker, the length and one precision byte come the height at +5 and the
            // width at +7, in that order.
            return PixelSize{BigEndian16(bytes, at + 7), BigEndian16(bytes, at + 5)};
        }
        // The length leaves out the two marker bytes: a segment at 20 with length 16 is followed
        // by one at 38.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

bool TextureDownload::IsWebAddress(std::string_view url) {
    auto startsWith = [url](std::string_view prefix) {
        return url.size() > prefix.size() && std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return startsWith("http://") || startsWith("https://");
}

Engine::FileResult<std::shared_ptr<Render::Texture>> TextureDownload::Decode(std::string_view bytes, int maxPixelSize) {
    auto size = PngSize(bytes);
    if (!size) size = JpegSize(bytes);
    if (!size) return Engine::FileStatus::Failure("Not a PNG or JPEG picture");
    // A negative bound becomes 0 and refuses every picture; cast directly, it would wrap to a huge
    // limit.
    const auto limit = static_cast<std::uint32_t>(std::max(maxPixelSize, 0));
    if (size->width == 0 || size->height == 0 || size->width > limit || size->height > limit)
        return Engine::FileStatus::Failure("Picture of " + std::to_string(size->width) + "x" +
                                           std::to_string(size->height) + " pixels is too large");
    // SDL takes the length as an int, so the cast below must not overflow.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return Engine::FileStatus::Failure("Picture data is too large");
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) return Engine::FileStatus::Failure(SDL_GetError());
    // The 1 hands the stream to SDL_image, which closes it on failure as well.
    SDL_Surface* surface = IMG_Load_RW(stream, 1);
    if (surface == nullptr)
        return Engine::FileStatus::Failure(std::string("Unable to decode the picture: ") + IMG_GetError());
    // The decoder reads the size again from the data it decodes; hold it to the same bound.
    if (surface->w > maxPixelSize || surface->h > maxPixelSize) {
        SDL_FreeSurface(surface);
        return Engine::FileStatus::Failure("Decoded picture is too large");
    }
    auto texture = Render::Texture::Adopt(surface);
    if (!texture) return Engine::FileStatus::Failure("Unable to convert the picture");
    return texture;
}

TextureDownload::TextureDownload(Net::HttpClient& http, const std::string& url, const NetworkImageLimits& limits) {
    if (!IsWebAddress(url)) {
        _state->done = true;
        _state->error = "Only http and https addresses are fetched";
        return;
    }
    Net::RequestOptions options;
    options.TimeoutSeconds = limits.TimeoutSeconds;
    options.MaxResponseBytes = limits.MaxDownloadBytes;
    const int maxPixelSize = limits.MaxPixelSize;
    // The handler captures the shared state and not this, so what it writes to does not depend on
    // the download's own lifetime.
    _request = http.Get(url, options, [state = _state, maxPixelSize](Net::Response&& response) {
        state->done = true;
        if (!response.Succeeded()) {
            state->error = response.Error.empty() ? "HTTP status " + std::to_string(response.Status) : response.Error;
            return;
        }
        auto texture = Decode(response.Body, maxPixelSize);
        if (!texture) {
            state->error = texture.Error();
            return;
        }
        state->texture = std::move(texture).Value();
    });
}

}  // namespace Tidewell
