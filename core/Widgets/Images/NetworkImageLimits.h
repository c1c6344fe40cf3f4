#pragma once
// Bounds on the pictures downloaded for network images: what one download may bring and how much the
// shared cache keeps.
#include <cstddef>

namespace Tidewell {

struct NetworkImageLimits {
    // A reply body longer than this fails the download.
    std::size_t MaxDownloadBytes = std::size_t{4} * 1024 * 1024;
    // Wider or taller pictures are refused before they are decoded.
    int MaxPixelSize = 2048;
    // The cache drops its least recently used pictures beyond either bound.
    std::size_t CacheMaxEntries = 128;
    std::size_t CacheMaxBytes = std::size_t{64} * 1024 * 1024;
    double TimeoutSeconds = 30;
};

}  // namespace Tidewell
