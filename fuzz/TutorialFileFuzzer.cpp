// Any bytes read as a level's tutorial file (a gzip stream of JSON records): nothing crashes, and records that
// read are written and read back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "core/Levels/LevelDataManager.h"
#include "core/Tutorials/TutorialDataJsonConverter.h"
#include "platform/archive/Gzip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Engine::Log::SetConsole(false);
        return true;
    }();
    (void)quiet;
    using namespace Tidewell::Game;
    const auto inflated = Archive::Gunzip(std::span(data, size), std::size_t{1} << 20U);
    // Plain text is tried too, so the fuzzer reaches the records without having to find gzip first.
    const std::string text = inflated ? std::string(inflated.Value().begin(), inflated.Value().end())
                                      : std::string(reinterpret_cast<const char*>(data), size);
    using Records = std::vector<TutorialData>;
    const auto records = LevelDataManager::ParseJSON<Records>(text, TutorialDataJsonConverter::Settings);
    if (!records) return 0;
    const std::string written = Json::Write(*records, TutorialDataJsonConverter::Settings);
    const auto again = LevelDataManager::ParseJSON<Records>(written, TutorialDataJsonConverter::Settings);
    if (!again || Json::Write(*again, TutorialDataJsonConverter::Settings) != written) std::abort();
    return 0;
}
