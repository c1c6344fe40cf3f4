// Any bytes given to Gunzip end in a result within the output cap, a success re-compresses to the same bytes,
// and any bytes go through Gzip and back unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/archive/Gzip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t cap = std::size_t{1} << 20U;
    const std::span input(data, size);
    const auto packed = Archive::Gunzip(Archive::Gzip(input), cap);
    if (!packed.Ok() || !std::equal(input.begin(), input.end(), packed.Value().begin(), packed.Value().end()))
        std::abort();

    const auto result = Archive::Gunzip(input, cap);
    if (!result.Ok()) return 0;
    if (result.Value().size() > cap) std::abort();
    const auto again = Archive::Gunzip(Archive::Gzip(result.Value()), cap);
    if (!again.Ok() || again.Value() != result.Value()) std::abort();
    return 0;
}
