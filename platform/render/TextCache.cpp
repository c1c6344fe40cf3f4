/*
 * Looks up rendered lines by size and text, stamping the entry with the current frame on use.
 * EndFrame closes the frame: it drops idle entries, trims to capacity, then advances the counter.
 * Textures are shared, so one still held elsewhere survives its entry.
 */
#include "platform/render/TextCache.h"

#include <algorithm>
#include <vector>

namespace Render {

TextCache::TextCache(FontLibrary& fonts, std::size_t capacity, int maxIdleFrames)
    : _fonts(fonts), _capacity(capacity), _maxIdleFrames(std::max(1, maxIdleFrames)) {}

std::shared_ptr<Texture> TextCache::Get(std::string_view text, int pixelSize) {
    if (text.empty()) return nullptr;
    // Clamped before the key is built, so sizes that clamp alike share an entry.
    pixelSize = FontLibrary::ClampSize(static_cast<float>(pixelSize));
    if (!_enabled) {
        ++_misses;
        return _fonts.RenderLine(text, pixelSize);
    }
    std::string key = std::to_string(pixelSize);
    // Without the separator, size 12 with "4 h" and size 124 with " h" would share the key "124
    // h".
    key.push_back('\0');
    key.append(text);
    if (auto found = _entries.find(key); found != _entries.end()) {
        ++_hits;
        found->second.lastFrame = _frame;
        return found->second.texture;
    }
    ++_misses;
    auto texture = _fonts.RenderLine(text, pixelSize);
    // A failed rendering is not kept, so the next Get tries again.
    if (texture) _entries.emplace(std::move(key), Entry{texture, _frame});
    return texture;
}

void TextCache::EndFrame() {
    const std::uint64_t idle = static_cast<std::uint64_t>(_maxIdleFrames);
    std::erase_if(_entries, [&](const auto& entry) { return _frame - entry.second.lastFrame >= idle; });
    if (_entries.size() > _capacity) {
        std::vector<std::uint64_t> uses;
        uses.reserve(_entries.size());
        for (const auto& entry : _entries) uses.push_back(entry.second.lastFrame);
        const std::size_t drop = _entries.size() - _capacity;
        // Finds the cutoff without a full sort: uses {5, 9, 7, 9} with capacity 2 drop two, and
        // the cutoff is 7.
        std::nth_element(uses.begin(), uses.begin() + static_cast<std::ptrdiff_t>(drop - 1), uses.end());
        const std::uint64_t cutoff = uses[drop - 1];
        std::size_t dropped = 0;
        std::erase_if(_entries, [&](const auto& entry) {
            // The count stops ties from removing too many: four entries last used in frame 5, with
            // capacity 3, lose one.
            if (dropped < drop && entry.second.lastFrame <= cutoff) {
                ++dropped;
                return true;
            }
            return false;
        });
    }
    ++_frame;
}

void TextCache::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) _entries.clear();
}

}  // namespace Render
