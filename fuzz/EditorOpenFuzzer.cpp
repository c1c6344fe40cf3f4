// Any bytes opened as a level file by the level editor: decompressed as gzip when they are one (else taken as
// text), read as the editor's level text with every pattern's grid, each cell read as the game reads it. Nothing
// crashes, and a text that opens gives grids that write back to cells that open to the same grids.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "editor/EditorPattern.h"
#include "platform/archive/Gzip.h"
#include "platform/json/Json.h"

namespace {

constexpr std::size_t MaxBytes = 64 * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > MaxBytes) return 0;
    std::span<const std::uint8_t> bytes(data, size);
    std::string text;
    if (size >= 2 && data[0] == 0x1f && data[1] == 0x8b) {
        auto unpacked = Archive::Gunzip(bytes, 4 * MaxBytes);
        if (!unpacked) return 0;
        text.assign(unpacked.Value().begin(), unpacked.Value().end());
    } else {
        text.assign(bytes.begin(), bytes.end());
    }
    Tidewell::Game::LevelEditorFormat level;
    if (Tidewell::LevelEditor::EditorPattern::ReadLevelText(text, level)) return 0;
    for (const auto& field : level.Patterns) {
        Tidewell::LevelEditor::EditorPattern pattern, again;
        if (Tidewell::LevelEditor::EditorPattern::FromFormat(field, pattern)) std::abort();
        if (Tidewell::LevelEditor::EditorPattern::FromFormat(pattern.ToFormat(), again)) std::abort();
        if (Json::Write(again.CellsValue()) != Json::Write(pattern.CellsValue())) std::abort();
    }
    return 0;
}
