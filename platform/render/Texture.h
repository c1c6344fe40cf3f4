#pragma once
// A picture in memory: 32-bit pixels with straight alpha that the renderer uploads to its device the
// first time it draws them and again after Apply(). Shared by the sprites cut from it; it may outlive
// the renderer (its device copy then simply goes away with the device).
//     auto texture = Render::Texture::Create(64, 64);
//     texture->SetPixel(3, 4, {255, 0, 0, 255});
//     texture->Apply();
#include "platform/engine/Files.h"
#include "platform/render/Color.h"
#include "platform/render/Image.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace Render {

class Texture {
public:
    enum class Filter { Linear, Point };

    // Transparent, at least 1×1.
    static std::shared_ptr<Texture> Create(int width, int height);
    // Takes the surface (any format; converted) and frees it. Null when there is none or it cannot
    // be converted.
    static std::shared_ptr<Texture> Adopt(SDL_Surface* surface);
    static std::shared_ptr<Texture> FromImage(const Image& image);
    // A PNG (or any format SDL_image reads).
    static Engine::FileResult<std::shared_ptr<Texture>> Load(const std::filesystem::path& file);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const;
    int Height() const;
    // Outside the texture: transparent black, and writes are ignored.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // The changed pixels reach the device before the next draw.
    void Apply() { ++_version; }
    // Grows with every Apply: a frame drawn from the same textures at the same versions looks the same.
    std::uint64_t Version() const { return _version; }

    Filter GetFilter() const { return _filter; }
    void SetFilter(Filter filter);

    Image ToImage() const;
    // ARGB8888, owned by the texture.
    SDL_Surface* Surface() const { return _surface; }

    // For the renderer: the device copy for `device`, made or refreshed as needed. `deviceLife` ends
    // when the device is destroyed.
    SDL_Texture* DeviceTexture(SDL_Renderer* device, const std::shared_ptr<void>& deviceLife);

private:
    explicit Texture(SDL_Surface* surface);

    struct DeviceCopy {
        SDL_Renderer* device;
        std::weak_ptr<void> life;
        SDL_Texture* texture;
        std::uint64_t version;
        Filter filter;
    };

    SDL_Surface* _surface;
    std::uint64_t _version = 1;
    Filter _filter = Filter::Linear;
    bool _uploadFailed = false;  // logged once
    std::vector<DeviceCopy> _copies;
};

}  // namespace Render
