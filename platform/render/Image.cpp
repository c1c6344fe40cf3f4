#include "platform/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

namespace Render {

Image::Image(int width, int height, std::vector<Color32> pixels)
    : _width(width), _height(height), _pixels(std::move(pixels)) {
    if (width < 0 || height < 0 || _pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("Image pixels do not match its size");
}

Color32 Image::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
}

Engine::FileStatus Image::SavePng(const std::filesystem::path& file) const {
    if (Empty()) return Engine::FileStatus::Failure("No pixels to save to " + file.string());
    // Color32 is r, g, b, a in memory: SDL's ABGR8888 on a little-endian machine, RGBA32 everywhere.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(_pixels.data()), _width, _height,
                                                              32, _width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return Engine::FileStatus::Failure(std::string("Cannot save an image: ") + SDL_GetError());
    const std::filesystem::path temporary = file.string() + ".tmp";
    const int result = IMG_SavePNG(surface, temporary.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return Engine::FileStatus::Failure("Cannot write " + file.string() + ": " + IMG_GetError());
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return Engine::FileStatus::Failure("Cannot write " + file.string() + ": " + error.message(), error);
    }
    return {};
}

Engine::FileResult<Image> Image::Load(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) return Engine::FileStatus::Failure("Cannot read the picture " + file.string() + ": " + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return Engine::FileStatus::Failure("Cannot convert the picture " + file.string() + ": " + SDL_GetError());
    std::vector<Color32> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        SDL_memcpy(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w)], row,
                   static_cast<std::size_t>(rgba->w) * 4);
    }
    Image image(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace Render
