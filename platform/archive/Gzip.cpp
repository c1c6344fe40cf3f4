/*
 * Packs and unpacks a single gzip member in memory with zlib. Both directions run the same loop:
 * refill the input slice when zlib has used it up, let zlib fill a fixed chunk, and append what
 * was produced to the output. Gunzip reports bad input as a failed Result, while Gzip throws.
 */
#include "platform/archive/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <stdexcept>
#include <string>

namespace Archive {

namespace {

constexpr std::size_t ChunkBytes = 4096;
constexpr int GzipWindowBits = 16 + MAX_WBITS;  // 16 asks zlib for the gzip wrapper

// zlib counts in uInt: a larger input goes in slices.
uInt Slice(std::size_t remaining) { return static_cast<uInt>(std::min<std::size_t>(remaining, UINT_MAX)); }

std::string ZlibError(const z_stream& stream, int code) {
    return stream.msg != nullptr ? std::string(stream.msg) : "zlib error " + std::to_string(code);
}

}  // namespace

Result<std::vector<std::uint8_t>> Gunzip(std::span<const std::uint8_t> bytes, std::size_t maxOutputBytes) {
    // Zeroed fields select zlib's default allocators and mean no input yet, so the first round of
    // the loop loads a slice.
    z_stream stream{};
    if (const int code = inflateInit2(&stream, GzipWindowBits); code != Z_OK)
        return Status::Failure("Unable to start gzip decompression: " + ZlibError(stream, code));

    std::vector<std::uint8_t> output;
    std::array<std::uint8_t, ChunkBytes> chunk{};
    std::size_t consumed = 0;
    Status failure;
    bool ended = false;
    while (!ended) {
        if (stream.avail_in == 0) {
            stream.next_in = const_cast<Bytef*>(bytes.data() + consumed);  // NOLINT: zlib's API is not const
            stream.avail_in = Slice(bytes.size() - consumed);
            // `consumed` counts bytes handed to zlib, not bytes it has decoded; the part still
            // unread is in avail_in.
            consumed += stream.avail_in;
        }
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        const int code = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = chunk.size() - stream.avail_out;
        if (code == Z_STREAM_END) {
            ended = true;
        } else if (code == Z_BUF_ERROR && stream.avail_in == 0 && consumed == bytes.size()) {
            // Z_BUF_ERROR means zlib could make no progress. With no input left to give, the
            // stream ended too early; empty input ends here too.
            failure = Status::Failure("The gzip stream is truncated");
            break;
        } else if (code != Z_OK && code != Z_BUF_ERROR) {
            failure = Status::Failure("The gzip stream is damaged: " + ZlibError(stream, code));
            break;
        }
        // The output never exceeds the limit, so the subtraction cannot wrap. With a limit of 5000
        // and 4096 bytes held, a further 1000 fails because only 904 still fit. The last chunk is
        // checked too.
        if (produced > maxOutputBytes - output.size()) {
            failure = Status::Failure("The gzip stream decompresses to more than " + std::to_string(maxOutputBytes) +
                                      " bytes");
            break;
        }
        output.insert(output.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(produced));
    }
    // Bytes may remain in the current slice or in slices not yet handed over. A second gzip member
    // also counts as trailing.
    const bool trailing = ended && (stream.avail_in != 0 || consumed != bytes.size());
    inflateEnd(&stream);
    // A Status converts to true on success, so this is the branch for a recorded failure.
    if (!failure) return failure;
    if (trailing) return Status::Failure("Unexpected bytes after the end of the gzip stream");
    return output;
}

std::vector<std::uint8_t> Gzip(std::span<const std::uint8_t> bytes) {
    z_stream stream{};
    if (const int code =
            deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY);
        code != Z_OK)
        throw std::runtime_error("Unable to start gzip compression: " + ZlibError(stream, code));

    std::vector<std::uint8_t> output;
    std::array<std::uint8_t, ChunkBytes> chunk{};
    std::size_t consumed = 0;
    int code = Z_OK;
    while (code != Z_STREAM_END) {
        if (stream.avail_in == 0 && consumed < bytes.size()) {
            stream.next_in = const_cast<Bytef*>(bytes.data() + consumed);  // NOLINT: zlib's API is not const
            stream.avail_in = Slice(bytes.size() - consumed);
            consumed += stream.avail_in;
        }
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        // Z_FINISH is passed once the last slice has been handed over, and again each round until
        // Z_STREAM_END, since the remaining output may need several chunks. Empty input starts
        // with Z_FINISH and still yields a complete gzip member.
        code = deflate(&stream, consumed == bytes.size() ? Z_FINISH : Z_NO_FLUSH);
        if (code == Z_STREAM_ERROR) {
            deflateEnd(&stream);
            throw std::runtime_error("gzip compression failed");
        }
        output.insert(output.end(), chunk.begin(),
                      chunk.begin() + static_cast<std::ptrdiff_t>(chunk.size() - stream.avail_out));
    }
    deflateEnd(&stream);
    return output;
}

}  // namespace Archive
