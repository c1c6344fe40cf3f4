// A bundle from the network, extracted into a fresh folder inside a sandbox folder: whatever it holds, nothing
// may appear in the sandbox outside the target folder, and nothing inside it but plain files. The sandbox is made
// in $TMPDIR (scripts/fuzz.sh points it into build/fuzz and removes it afterwards).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/archive/Zip.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Sandbox() {
    static const fs::path sandbox = [] {
        std::string pattern = (fs::temp_directory_path() / "tidewell-fuzz-zip-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        return fs::path(pattern);
    }();
    return sandbox;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& sandbox = Sandbox();
    const fs::path zip = sandbox / "bundle.zip";
    // Deep inside, so that an escape of a few levels still lands in the sandbox.
    const fs::path target = sandbox / "a" / "b" / "c" / "chain";
    fs::remove_all(target);
    fs::create_directories(target);
    {
        std::ofstream out(zip, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    // Small caps keep the runs fast; the refusal paths are the same as with the defaults.
    (void)Archive::ExtractZip(zip, target, {.MaxEntryBytes = 1U << 20U, .MaxTotalBytes = 4U << 20U});

    for (const auto& item : fs::recursive_directory_iterator(sandbox)) {
        const auto relative = item.path().lexically_relative(sandbox).string();
        if (relative.starts_with("a/b/c/chain/")) continue;
        if (relative != "bundle.zip" && relative != "a" && relative != "a/b" && relative != "a/b/c" &&
            relative != "a/b/c/chain") {
            std::fprintf(stderr, "written outside the target: %s\n", item.path().c_str());
            std::abort();
        }
    }
    for (const auto& item : fs::recursive_directory_iterator(target)) {
        if (!item.is_regular_file() || item.is_symlink()) {
            std::fprintf(stderr, "not a plain file: %s\n", item.path().c_str());
            std::abort();
        }
    }
    return 0;
}
