/*
 * Keeps pixels as a tightly packed array of rows and converts between it and picture files through
 * SDL surfaces. Saving encodes into a string in memory and hands the finished bytes to
 * Files::WriteAtomic, so an encoding failure never touches the destination. Loading converts
 * whatever SDL_image decoded to the same four-byte layout before copying it row by row. Both
 * report failure through their result, while the constructor throws.
 */
#include "platform/render/Image.h"

#include "platform/engine/Files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

namespace Render {

Image::Image(int width, int height, std::vector<Color32> pixels)
    : _width(width), _height(height), _pixels(std::move(pixels)) {
    // The sign tests are needed besides the product: cast to an unsigned size, -2 by -2 would wrap
    // to 4 and match four pixels. The member is measured because the parameter has been moved
    // from.
    if (width < 0 || height < 0 || _pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("Image pixels do not match its size");
}

Color32 Image::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    // Row by row: in an image 4 wide, (1, 2) is pixel 2 * 4 + 1 = 9.
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
}

namespace {

// An SDL stream that appends what is written to a string, so the file itself is written (and its errors seen)
// by Files::WriteAtomic; SDL_image does not report a failed write to a file.
SDL_RWops* StringStream(std::string& out) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    // Only the address is kept, so the string must outlive the stream.
    stream->hidden.unknown.data1 = &out;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto size = static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        // Writes only append, so the current position and the end are both the size; that answers
        // a tell, and real seeks fail.
        return offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END) ? size : -1;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

Engine::FileStatus Image::SavePng(const std::filesystem::path& file) const {
    if (Empty()) return Engine::FileStatus::Failure("No pixels to save to " + file.string());
    // Color32 is r, g, b, a in memory: SDL's ABGR8888 on a little-endian machine, RGBA32 everywhere.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(_pixels.data()), _width, _height, 32,
                                                              _width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return Engine::FileStatus::Failure(std::string("Cannot save an image: ") + SDL_GetError());
    std::string png;
    SDL_RWops* stream = StringStream(png);
    // The last argument has SDL_image close the stream, which frees it through the close callback
    // above.
    const int result = stream == nullptr ? -1 : IMG_SavePNG_RW(surface, stream, 1);
    // Frees the surface alone; the pixels it borrowed stay with this image.
    SDL_FreeSurface(surface);
    if (result != 0) return Engine::FileStatus::Failure("Cannot encode " + file.string() + ": " + IMG_GetError());
    return Engine::Files::WriteAtomic(file, png);
}

Engine::FileResult<Image> Image::Load(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr)
        return Engine::FileStatus::Failure("Cannot read the picture " + file.string() + ": " + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr)
        return Engine::FileStatus::Failure("Cannot convert the picture " + file.string() + ": " + SDL_GetError());
    std::vector<Color32> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad rows, so the source advances by pitch while the packed copy advances by
        // width.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        SDL_memcpy(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w)], row,
                   static_cast<std::size_t>(rgba->w) * 4);
    }
    Image image(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace Render
