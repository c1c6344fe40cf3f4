#pragma once
// Pixels read back from a target or a texture, top row first: for screenshots and for tests that look
// at what was drawn. Saving and loading go through PNG files.
#include "platform/engine/Files.h"
#include "platform/render/Color.h"

#include <filesystem>
#include <vector>

namespace Render {

class Image {
public:
    Image() = default;
    Image(int width, int height, std::vector<Color32> pixels);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _pixels.empty(); }
    // Outside the image: transparent black.
    Color32 PixelAt(int x, int y) const;
    const std::vector<Color32>& Pixels() const { return _pixels; }

    // Writes a PNG (through a temporary file beside it); the folder must exist.
    Engine::FileStatus SavePng(const std::filesystem::path& file) const;
    // Any format SDL_image reads.
    static Engine::FileResult<Image> Load(const std::filesystem::path& file);

    friend bool operator==(const Image&, const Image&) = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
};

}  // namespace Render
