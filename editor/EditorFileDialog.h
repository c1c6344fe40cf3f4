#pragma once
// The editor's open and save dialog, drawn in the immediate-mode interface (the desktop has no native one):
// a title, the path being chosen ("##path"), the level files of the start folder to pick from, and "OK" and
// "Отмена". The answer is the chosen path, or empty when cancelled; it comes on the press, never inside Show.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Tidewell::LevelEditor {

class EditorFileDialog {
public:
    using Answer = std::function<void(const std::string& path)>;

    // `extensions` are the file name endings listed (".json.gzx", ".json").
    void Show(std::string title, std::filesystem::path folder, std::string path, std::vector<std::string> extensions,
              Answer answer);
    bool IsOpen() const { return _open; }
    const std::string& Title() const { return _title; }
    std::string& Path() { return _path; }
    // Answers as the buttons do: with the path typed (OK) or empty (Отмена).
    void Confirm();
    void Cancel();
    void Render();

private:
    void Finish(const std::string& path);

    bool _open = false;
    std::string _title;
    std::filesystem::path _folder;
    std::string _path;
    std::vector<std::string> _extensions;
    Answer _answer;
};

}  // namespace Tidewell::LevelEditor
