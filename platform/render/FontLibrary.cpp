/*
 * Measures and renders single lines from one font file held in memory, opening a face for each
 * pixel size on demand. GetMetrics, Width and RenderLine all get their face from FontFor, which
 * closes the least recently used one when the cache is full. An empty _fontData is the one sign of
 * an unusable font: FontFor then gives null, metrics and widths are estimated, and no texture is
 * made.
 */
#include "platform/render/FontLibrary.h"

#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Render {

namespace {

// Faces kept open at once; labels use a handful of sizes, tweened scales may ask for many.
constexpr std::size_t MaxFaces = 48;

// Counts the bytes that do not continue a UTF-8 sequence, so a two-byte letter such as é counts
// once.
std::size_t CodePoints(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::filesystem::path FontLibrary::DefaultFontFile() {
    return std::filesystem::path(TIDEWELL_FONT_DIR) / "DejaVuSans.ttf";
}

FontLibrary::FontLibrary(std::filesystem::path fontFile) {
    auto bytes = Engine::Files::ReadBytes(fontFile);
    if (!bytes) {
        Engine::Log::Error("The label font cannot be read, text will not show: {0}", bytes.Error());
        return;
    }
    _fontData = std::move(bytes).Value();
    // Opening one face proves that the bytes really are a font; clearing them on failure turns
    // every later call to its fallback.
    if (!SdlContext::FontsAvailable() || FontFor(16) == nullptr) {
        Engine::Log::Error("The label font {0} cannot be opened, text will not show", fontFile.string());
        _fontData.clear();
    }
}

FontLibrary::~FontLibrary() {
    // Faces read from _fontData and need SDL_ttf, so they are closed here, before the members are
    // destroyed.
    for (auto& face : _faces) TTF_CloseFont(face.font);
}

int FontLibrary::ClampSize(float pixelSize) {
    if (!(pixelSize >= 1)) return 1;  // NaN too
    return std::min(MaxPixelSize, static_cast<int>(std::lround(pixelSize)));
}

// The face stays owned by the cache and a later call may close it, so callers use it at once and
// do not keep it.
_TTF_Font* FontLibrary::FontFor(int pixelSize) {
    if (_fontData.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    ++_uses;
    for (auto& face : _faces) {
        if (face.size == pixelSize) {
            face.lastUse = _uses;
            return face.font;
        }
    }
    if (_faces.size() >= MaxFaces) {
        auto oldest = std::min_element(_faces.begin(), _faces.end(),
                                       [](const Face& a, const Face& b) { return a.lastUse < b.lastUse; });
        TTF_CloseFont(oldest->font);
        _faces.erase(oldest);
    }
    // The bytes are not copied, so _fontData must stay unchanged while a face is open. The 1
    // passed to TTF_OpenFontRW makes it free the source, also when opening fails.
    SDL_RWops* source = SDL_RWFromConstMem(_fontData.data(), static_cast<int>(_fontData.size()));
    TTF_Font* font = source != nullptr ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
    if (font == nullptr) return nullptr;
    _faces.push_back({pixelSize, font, _uses});
    return font;
}

FontLibrary::Metrics FontLibrary::GetMetrics(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    if (TTF_Font* font = FontFor(pixelSize)) {
        // SDL_ttf gives the descent as a negative number; Metrics wants it positive.
        return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
                static_cast<float>(TTF_FontLineSkip(font))};
    }
    const auto size = static_cast<float>(pixelSize);
    return {size * 0.93f, size * 0.24f, size * 1.17f};
}

float FontLibrary::Width(std::string_view text, int pixelSize) {
    if (text.empty()) return 0;
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    std::string key = std::to_string(pixelSize);
    key.push_back('\0');
    key.append(text);
    if (auto found = _widths.find(key); found != _widths.end()) return found->second;
    // The estimate used without a face: 10 characters at size 20 give 110 pixels.
    float measured = static_cast<float>(CodePoints(text)) * static_cast<float>(pixelSize) * 0.55f;
    if (TTF_Font* font = FontFor(pixelSize)) {
        int width = 0, height = 0;
        // Points at the text inside the key, which ends in a zero byte as SDL_ttf needs; a
        // string_view need not.
        if (TTF_SizeUTF8(font, key.c_str() + key.size() - text.size(), &width, &height) == 0)
            measured = static_cast<float>(width);
    }
    constexpr std::size_t MaxWidths = 8192;
    if (_widths.size() >= MaxWidths) _widths.clear();
    _widths.emplace(std::move(key), measured);
    return measured;
}

std::shared_ptr<Texture> FontLibrary::RenderLine(std::string_view text, int pixelSize) {
    if (text.empty()) return nullptr;
    TTF_Font* font = FontFor(std::clamp(pixelSize, 1, MaxPixelSize));
    if (font == nullptr) return nullptr;
    return Texture::Adopt(TTF_RenderUTF8_Blended(font, std::string(text).c_str(), SDL_Color{255, 255, 255, 255}));
}

}  // namespace Render
