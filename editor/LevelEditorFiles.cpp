/*
 * Turns level texts into gzip bytes and back, and derives tutorial paths and level numbers from
 * file names. Whether a file is decompressed depends on its name alone, not on its content, and
 * the functions that derive names do not touch the disk.
 */
#include "editor/LevelEditorFiles.h"

#include <charconv>
#include <span>

#include "platform/archive/Gzip.h"
#include "platform/engine/Files.h"

namespace Tidewell::LevelEditor {

std::vector<std::uint8_t> LevelEditorFiles::Zip(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());  // NOLINT: a text's bytes
    return Archive::Gzip(std::span<const std::uint8_t>(bytes, text.size()));
}

std::optional<std::string> LevelEditorFiles::LoadAnySourceTextContent(const std::filesystem::path& path,
                                                                      std::string* error) {
    const std::string name = path.filename().string();
    // The length is tested first because size() - 4 would wrap round for a shorter name and
    // compare would then throw. The match is case sensitive.
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".gzx") != 0) {
        auto text = Engine::Files::ReadText(path);
        if (!text) {
            if (error != nullptr) *error = text.Error();
            return std::nullopt;
        }
        return std::move(text).Value();
    }
    auto bytes = Engine::Files::ReadBytes(path);
    if (!bytes) {
        if (error != nullptr) *error = bytes.Error();
        return std::nullopt;
    }
    auto text = Archive::Gunzip(bytes.Value());
    if (!text) {
        if (error != nullptr) *error = path.string() + ": " + text.Error();
        return std::nullopt;
    }
    const auto& out = text.Value();
    return std::string(out.begin(), out.end());
}

std::filesystem::path LevelEditorFiles::TutorialPath(const std::filesystem::path& levelPath) {
    std::string name = levelPath.filename().string();
    const auto at = name.find(".json");
    if (at == std::string::npos) return {};
    // 12.json.gzx becomes 12.tutorial.json.gzx; a plain 12.json becomes 12.tutorial.json and gains
    // its .gzx below.
    name.replace(at, 5, ".tutorial.json");
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".gzx") != 0) name += ".gzx";
    return levelPath.parent_path() / name;
}

std::string LevelEditorFiles::ReadLevelNumber(const std::filesystem::path& levelPath) {
    std::string stem = levelPath.stem().string();
    if (const auto point = stem.find('.'); point != std::string::npos) stem.resize(point);
    return stem;
}

std::string LevelEditorFiles::CopyLevelNumber(const std::string& number) {
    const auto dash = number.find('-');
    int index = 1;
    std::string first = number.substr(0, dash);
    if (dash != std::string::npos) {
        // The part between the first two dashes, 3 for 12-3-5. Without a second dash find gives
        // npos, the count comes out huge and substr stops at the end of the text.
        const std::string second = number.substr(dash + 1, number.find('-', dash + 1) - dash - 1);
        int value = 0;
        const auto [end, error] = std::from_chars(second.data(), second.data() + second.size(), value);
        // The number must fill the whole part: for 12-3a parsing stops at the a, so the index
        // stays 1 and the copy is 12-1.
        if (error == std::errc() && end == second.data() + second.size() && !second.empty()) index = value + 1;
    }
    return first + "-" + std::to_string(index);
}

}  // namespace Tidewell::LevelEditor
