/*
 * Holds a picture as a 32-bit ARGB surface in memory and makes copies of it on drawing devices on
 * demand. Create and Adopt are the two ways to a surface, and the others build on them, so the
 * pixel code can rely on one format. DeviceTexture finds or makes the copy for a device, judging
 * by a life token whether that device still exists.
 */
#include "platform/render/Texture.h"

#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

namespace Render {

namespace {

// The pitch is in bytes and may exceed four times the width, so the row is found by byte
// arithmetic before the cast.
std::uint32_t* PixelRow(SDL_Surface* surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

}  // namespace

// Takes ownership of the surface, which the destructor frees.
Texture::Texture(SDL_Surface* surface) : _surface(surface) {}

Texture::~Texture() {
    for (auto& copy : _copies) {
        // Destroying an SDL renderer frees its textures, so a copy whose device is gone must not
        // be destroyed a second time.
        if (!copy.life.expired()) SDL_DestroyTexture(copy.texture);
    }
    SDL_FreeSurface(_surface);
}

// Sizes below 1 become 1, and the surface starts fully transparent.
std::shared_ptr<Texture> Texture::Create(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) throw std::bad_alloc();
    SDL_FillRect(surface, nullptr, 0);
    return std::shared_ptr<Texture>(new Texture(surface));
}

// Takes over the surface in every case: it is kept, or freed after conversion even when that
// fails. The caller must not free it.
std::shared_ptr<Texture> Texture::Adopt(SDL_Surface* surface) {
    if (surface == nullptr) return nullptr;
    SDL_Surface* argb = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (argb == nullptr) return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(argb));
}

// An image without width or height still gives a texture, at least 1×1, because Create raises the
// size.
std::shared_ptr<Texture> Texture::FromImage(const Image& image) {
    auto texture = Create(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) texture->SetPixel(x, y, image.PixelAt(x, y));
    }
    return texture;
}

Engine::FileResult<std::shared_ptr<Texture>> Texture::Load(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr)
        return Engine::FileStatus::Failure("Cannot read the picture " + file.string() + ": " + IMG_GetError());
    auto texture = Adopt(loaded);
    if (!texture)
        return Engine::FileStatus::Failure("Cannot convert the picture " + file.string() + ": " + SDL_GetError());
    return texture;
}

int Texture::Width() const { return _surface->w; }

int Texture::Height() const { return _surface->h; }

// Outside the picture the answer is transparent black. Inside, 0x80FF4020 unpacks to red 255,
// green 64, blue 32, alpha 128.
Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return {0, 0, 0, 0};
    const std::uint32_t argb = PixelRow(_surface, y)[x];
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
            static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return;
    // Widened to unsigned 32 bits first, as a plain byte would be promoted to a signed int before
    // the shift.
    PixelRow(_surface, y)[x] = (std::uint32_t{color.a} << 24) | (std::uint32_t{color.r} << 16) |
                               (std::uint32_t{color.g} << 8) | std::uint32_t{color.b};
}

// Copies already on a device take the new filter at their next DeviceTexture call.
void Texture::SetFilter(Filter filter) { _filter = filter; }

Image Texture::ToImage() const {
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height()));
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) pixels.push_back(GetPixel(x, y));
    }
    return Image(Width(), Height(), std::move(pixels));
}

// The token must live exactly as long as the device. The returned texture stays owned by this
// object, so callers must not destroy it; null means the upload failed.
SDL_Texture* Texture::DeviceTexture(SDL_Renderer* device, const std::shared_ptr<void>& deviceLife) {
    // Copies on devices that are gone were freed with them.
    std::erase_if(_copies, [](const DeviceCopy& copy) { return copy.life.expired(); });
    auto found = std::find_if(_copies.begin(), _copies.end(), [&](const DeviceCopy& copy) {
        // The address alone is not enough, since a new device may be given the address of a
        // destroyed one; the token tells them apart.
        return copy.device == device && copy.life.lock() == deviceLife;
    });
    if (found == _copies.end()) {
        SDL_Texture* texture =
            SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, Width(), Height());
        // A texture that was created but could not be filled is destroyed and not recorded, so the
        // next call tries again; the error is logged just once per texture.
        if (texture == nullptr || SDL_UpdateTexture(texture, nullptr, _surface->pixels, _surface->pitch) != 0) {
            if (texture != nullptr) SDL_DestroyTexture(texture);
            if (!_uploadFailed)
                Engine::Log::Error("Cannot upload a {0}x{1} texture: {2}", Width(), Height(), SDL_GetError());
            _uploadFailed = true;
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, _filter == Filter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        _copies.push_back({device, deviceLife, texture, _version, _filter});
        return texture;
    }
    if (found->version != _version) {
        SDL_UpdateTexture(found->texture, nullptr, _surface->pixels, _surface->pitch);
        found->version = _version;
    }
    if (found->filter != _filter) {
        SDL_SetTextureScaleMode(found->texture, _filter == Filter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        found->filter = _filter;
    }
    return found->texture;
}

}  // namespace Render
