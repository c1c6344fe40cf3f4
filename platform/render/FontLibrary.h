#pragma once
// The one typeface of the game's labels (DejaVu Sans from fonts-dejavu-core) at any pixel size:
// metrics, line widths and white-on-transparent renderings of single lines (tint them when drawing).
// A font file that cannot be read is logged once; measuring then estimates and rendering gives nothing,
// so labels keep their layout and nothing crashes. Widths are kept per (text, size): shaping a line costs
// more than everything else a label does in a frame, and texts that animate come back to the same sizes.
#include "platform/render/SdlContext.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace Render {

class FontLibrary {
public:
    static constexpr int MaxPixelSize = 512;

    struct Metrics {
        float ascent = 0;      // baseline below the line's top
        float descent = 0;     // below the baseline, positive
        float lineHeight = 0;  // from one baseline to the next
    };

    // TIDEWELL_FONT_DIR "/DejaVuSans.ttf".
    static std::filesystem::path DefaultFontFile();

    explicit FontLibrary(std::filesystem::path fontFile = DefaultFontFile());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool Loaded() const { return !_fontData.empty(); }

    // Pixel sizes are clamped to 1..MaxPixelSize.
    static int ClampSize(float pixelSize);
    Metrics GetMetrics(int pixelSize);
    // The advance width of one line of UTF-8 text (line breaks are not interpreted).
    float Width(std::string_view text, int pixelSize);
    // Null for empty text or without a font.
    std::shared_ptr<Texture> RenderLine(std::string_view text, int pixelSize);

private:
    _TTF_Font* FontFor(int pixelSize);

    struct Face {
        int size;
        _TTF_Font* font;
        std::uint64_t lastUse;
    };

    SdlContext _sdl;
    std::vector<std::uint8_t> _fontData;
    std::vector<Face> _faces;
    std::uint64_t _uses = 0;
    // Key: the pixel size, a zero byte, the text. Emptied whole when full: a simple bound on memory.
    std::unordered_map<std::string, float> _widths;
};

}  // namespace Render
