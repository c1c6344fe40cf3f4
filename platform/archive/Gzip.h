#pragma once
// The gzip format (a tutorial file of a level is one gzip stream):
//
//     Archive::Result<std::vector<std::uint8_t>> text = Archive::Gunzip(fileBytes);
//     std::vector<std::uint8_t> packed = Archive::Gzip(bytes);
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/archive/Result.h"

namespace Archive {

inline constexpr std::size_t DefaultMaxGunzipBytes = std::size_t{64} << 20U;

// One gzip member, decompressed. Fails on a damaged or truncated stream, on bytes after its end, and when the
// output would exceed `maxOutputBytes`.
Result<std::vector<std::uint8_t>> Gunzip(std::span<const std::uint8_t> bytes,
                                         std::size_t maxOutputBytes = DefaultMaxGunzipBytes);

// One gzip member at the default compression level. Throws std::runtime_error only when zlib cannot run
// (out of memory).
std::vector<std::uint8_t> Gzip(std::span<const std::uint8_t> bytes);

}  // namespace Archive
