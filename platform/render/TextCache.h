#pragma once
// Rendered lines of text kept from frame to frame. The key is the text and its pixel size: colour and
// alpha are applied when drawing, so tinting or fading a label never renders it again.
// An entry that was not asked for during `maxIdleFrames` frames goes at EndFrame; beyond `capacity`
// entries the least recently used go first. Disabled, every Get renders anew (for measuring).
#include "platform/render/FontLibrary.h"
#include "platform/render/Texture.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Render {

class TextCache {
public:
    explicit TextCache(FontLibrary& fonts, std::size_t capacity = 1024, int maxIdleFrames = 300);

    // White text on transparent; null for empty text or without a font.
    std::shared_ptr<Texture> Get(std::string_view text, int pixelSize);
    void EndFrame();
    void Clear() { _entries.clear(); }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    std::size_t Size() const { return _entries.size(); }
    std::uint64_t Hits() const { return _hits; }
    std::uint64_t Misses() const { return _misses; }

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::uint64_t lastFrame;
    };

    FontLibrary& _fonts;
    std::size_t _capacity;
    int _maxIdleFrames;
    bool _enabled = true;
    std::uint64_t _frame = 0;
    std::uint64_t _hits = 0;
    std::uint64_t _misses = 0;
    std::unordered_map<std::string, Entry> _entries;
};

}  // namespace Render
