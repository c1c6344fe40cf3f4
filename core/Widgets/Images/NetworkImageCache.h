#pragma once
// Pictures by address, shared by every network image of the run. Adding an address replaces its picture;
// beyond the entry or byte bound (4 bytes a pixel) the least recently used pictures leave. A picture
// larger than the byte bound on its own is not kept.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/render/Sprite.h"

namespace Tidewell {

class NetworkImageCache {
public:
    NetworkImageCache(std::size_t maxEntries, std::size_t maxBytes) : _maxEntries(maxEntries), _maxBytes(maxBytes) {}

    // Null when the address is not cached; a hit counts as a use.
    Render::SpritePtr Get(const std::string& url);
    bool Contains(const std::string& url) const { return _index.contains(url); }
    void Put(const std::string& url, Render::SpritePtr sprite);
    void Clear();
    void SetBounds(std::size_t maxEntries, std::size_t maxBytes);

    std::size_t Count() const { return _index.size(); }
    std::size_t Bytes() const { return _bytes; }

private:
    struct Entry {
        std::string url;
        Render::SpritePtr sprite;
        std::size_t bytes;
    };
    static std::size_t BytesOf(const Render::SpritePtr& sprite);
    void Trim();

    std::size_t _maxEntries;
    std::size_t _maxBytes;
    std::size_t _bytes = 0;
    std::list<Entry> _entries;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> _index;
};

}  // namespace Tidewell
