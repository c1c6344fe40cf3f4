/*
 * Converts tutorial records to and from gzip-compressed JSON. Both directions use the same naming
 * setting, so what Write produces has the member names Read looks for.
 */
#include "core/Tutorials/TutorialFile.h"

#include "core/Tutorials/TutorialDataJsonConverter.h"
#include "platform/archive/Gzip.h"
#include "platform/json/Json.h"

namespace Tidewell::Game {

std::string TutorialFile::ToText(const std::vector<TutorialData>& records) {
    return Json::Write(records, TutorialDataJsonConverter::Settings, {.SkipNulls = false, .Indented = true});
}

std::vector<std::uint8_t> TutorialFile::Write(const std::vector<TutorialData>& records) {
    const std::string text = ToText(records);
    // The span only views the bytes of text, which is why the string is kept in a local until Gzip
    // returns.
    return Archive::Gzip(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Json::Result TutorialFile::Read(const std::vector<std::uint8_t>& bytes, std::vector<TutorialData>& out) {
    auto text = Archive::Gunzip(std::span<const std::uint8_t>(bytes.data(), bytes.size()));
    // A failed unpack returns before the parser runs, leaving out untouched.
    if (!text) return Json::Result::Failure(text.Error());
    const auto& raw = text.Value();
    return Json::Read(std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size()), out,
                      TutorialDataJsonConverter::Settings);
}

}  // namespace Tidewell::Game
