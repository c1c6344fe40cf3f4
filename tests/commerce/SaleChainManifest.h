#pragma once
// A sale chain in the manifest kept from the last fetch, active whatever the machine's clock says; the game
// reads it at start-up before a test can reach the backend client.
#include <filesystem>

#include "events/Manager/NetworkManifestLoader.h"
#include "platform/engine/Files.h"

namespace Tidewell::Testing {

struct SaleChainManifest {
    static constexpr int Id = 501;
    static constexpr const char* Text = R"({"Events": [{"Id": 501, "Type": "sale_chain",
        "StartTime": "2020-01-01T00:00:00Z", "FinishTime": "2037-12-01T00:00:00Z"}]})";
};

inline bool WriteSaleChainManifest(const std::filesystem::path& folder, const char* text = SaleChainManifest::Text) {
    return static_cast<bool>(Engine::Files::WriteAtomic(folder / Events::NetworkManifestLoader::CacheFileName, text));
}

}  // namespace Tidewell::Testing
