#pragma once
// The layout files of a folder as the loader names them ("Layouts/Windows/AlertWindow"), sorted: every
// .json file below each of `folders` (a missing folder gives none).
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace UI::Testing {

std::vector<std::string> LayoutNames(const std::filesystem::path& root, std::initializer_list<const char*> folders);

}  // namespace UI::Testing
