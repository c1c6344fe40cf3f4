#pragma once
// Hands an address to the desktop's opener (browser, mail client), never through a shell: the program is
// started directly with the address as its one argument. Only the schemes the game uses are passed on
// (http, https, mailto and the store's market); anything else, or an address with control characters, is
// refused and logged. The program is "xdg-open" unless the setting TIDEWELL_URL_OPENER names another.
// Children are reaped as they end; the opener never waits for one unless asked.
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace Dialogs {

class UrlOpener {
public:
    static constexpr const char* DefaultProgram = "xdg-open";
    static constexpr const char* ProgramVariable = "TIDEWELL_URL_OPENER";

    // The program from the environment, else the default.
    UrlOpener();
    explicit UrlOpener(std::string program) : _program(std::move(program)) {}
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // True when the opener was started; false (logged) when the address is refused or it cannot start.
    bool Open(const std::string& url);
    static bool IsAllowed(std::string_view url);

    const std::string& Program() const { return _program; }
    // Blocks until every opener started so far has ended (tests; shutdown).
    void WaitForChildren();

private:
    void ReapFinished();

    std::string _program;
    std::vector<pid_t> _children;
};

}  // namespace Dialogs
