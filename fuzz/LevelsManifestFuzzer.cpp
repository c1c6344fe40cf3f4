// Any text read as a chain manifest: parsing never crashes, and a manifest that reads is written and read back
// to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Levels/LevelDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Engine::Log::SetConsole(false);
        return true;
    }();
    (void)quiet;
    using namespace Tidewell::Game;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto manifest = LevelDataManager::ParseJSON<LevelsManifest>(text, LevelsManifestJsonConverter::Settings);
    if (!manifest) return 0;
    const std::string written = Json::Write(*manifest, LevelsManifestJsonConverter::Settings);
    const auto again = LevelDataManager::ParseJSON<LevelsManifest>(written, LevelsManifestJsonConverter::Settings);
    if (!again || Json::Write(*again, LevelsManifestJsonConverter::Settings) != written) std::abort();
    return 0;
}
