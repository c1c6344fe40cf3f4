#pragma once
// A stand-in for the desktop opener: a script in a fresh temporary folder that writes its argument count,
// then each argument between brackets on its own line, to a file beside it. It really runs.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace Dialogs::Testing {

class StandInOpener {
public:
    StandInOpener() {
        _script = _folder.Path() / "opener.sh";
        _output = _folder.Path() / "arguments.txt";
        std::ofstream(_script) << "#!/bin/sh\n"
                               << "printf '%s\\n' \"$#\" > '" << _output.string() << "'\n"
                               << "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> '" << _output.string() << "'; done\n";
        ::chmod(_script.c_str(), 0700);
    }

    std::string Program() const { return _script.string(); }
    const std::filesystem::path& Folder() const { return _folder.Path(); }
    bool Ran() const { return std::filesystem::exists(_output); }
    // The lines written by the last run: the count, then "[argument]" each.
    std::vector<std::string> Arguments() const {
        std::ifstream in(_output);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    TestKit::TempFolder _folder{"opener"};
    std::filesystem::path _script;
    std::filesystem::path _output;
};

}  // namespace Dialogs::Testing
