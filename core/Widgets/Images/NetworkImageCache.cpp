/*
 * Keeps a list in order of use and an index of iterators into it, so a hit or an eviction needs no
 * search of the list. Each change must keep the list, the index and _bytes in step.
 */
#include "core/Widgets/Images/NetworkImageCache.h"

namespace Tidewell {

std::size_t NetworkImageCache::BytesOf(const Render::SpritePtr& sprite) {
    const auto& texture = sprite->GetTexture();
    return static_cast<std::size_t>(texture->Width()) * static_cast<std::size_t>(texture->Height()) * 4;
}

Render::SpritePtr NetworkImageCache::Get(const std::string& url) {
    auto it = _index.find(url);
    if (it == _index.end()) return nullptr;
    // Splicing relinks the node without moving it, so the iterator in the index stays valid.
    _entries.splice(_entries.begin(), _entries, it->second);
    return it->second->sprite;
}

void NetworkImageCache::Put(const std::string& url, Render::SpritePtr sprite) {
    if (!sprite) return;
    if (auto it = _index.find(url); it != _index.end()) {
        // The old picture leaves before the size check, so a replacement too large to keep leaves
        // the address uncached, not stale.
        _bytes -= it->second->bytes;
        _entries.erase(it->second);
        _index.erase(it);
    }
    const std::size_t bytes = BytesOf(sprite);
    if (bytes > _maxBytes || _maxEntries == 0) return;
    _entries.push_front({url, std::move(sprite), bytes});
    _index[url] = _entries.begin();
    _bytes += bytes;
    Trim();
}

void NetworkImageCache::Trim() {
    while (!_entries.empty() && (_entries.size() > _maxEntries || _bytes > _maxBytes)) {
        _bytes -= _entries.back().bytes;
        // The key is read from the entry, so the index is cleaned before the entry is destroyed.
        _index.erase(_entries.back().url);
        _entries.pop_back();
    }
}

void NetworkImageCache::Clear() {
    _entries.clear();
    _index.clear();
    _bytes = 0;
}

void NetworkImageCache::SetBounds(std::size_t maxEntries, std::size_t maxBytes) {
    _maxEntries = maxEntries;
    _maxBytes = maxBytes;
    Trim();
}

}  // namespace Tidewell
