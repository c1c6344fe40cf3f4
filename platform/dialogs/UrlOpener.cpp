/*
 * Checks an address against a short list of schemes and starts the opener program on it as a child
 * process. Open first reaps children that have ended, then validates, spawns and records the pid
 * in _children, from which ReapFinished and WaitForChildren later take it out.
 */
#include "platform/dialogs/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/engine/Log.h"

extern char** environ;

namespace Dialogs {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

UrlOpener::UrlOpener() {
    const char* program = std::getenv(ProgramVariable);
    // A variable that is set but empty counts as unset.
    _program = program != nullptr && *program != '\0' ? program : DefaultProgram;
}

UrlOpener::~UrlOpener() { ReapFinished(); }

bool UrlOpener::IsAllowed(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    const std::string scheme = Lower(url.substr(0, colon));
    static constexpr std::array<std::string_view, 4> allowed{"http", "https", "mailto", "market"};
    if (std::find(allowed.begin(), allowed.end(), scheme) == allowed.end()) return false;
    const std::string_view rest = url.substr(colon + 1);
    if (rest.empty()) return false;
    // A web or store address needs its "//"; a mail address needs no more than its recipient.
    if (scheme != "mailto" && (rest.size() < 3 || rest.substr(0, 2) != "//")) return false;
    // Read as unsigned char, so UTF-8 bytes from 0x80 up do not turn negative and fall below 0x20.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

bool UrlOpener::Open(const std::string& url) {
    ReapFinished();
    if (!IsAllowed(url)) {
        // Logs what precedes the first ':' or '?', so "mailto:someone" leaves only "mailto" in the
        // log.
        Engine::Log::Warning("Refused to open the address {0}", url.substr(0, url.find_first_of(":?")));
        return false;
    }
    // Writable copies, since argv takes non-const char pointers.
    std::string program = _program;
    std::string argument = url;
    std::array<char*, 3> argv{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error number comes back as the result, not through errno.
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Engine::Log::Error("Unable to start {0}: {1}", program, std::strerror(error));
        return false;
    }
    _children.push_back(child);
    return true;
}

void UrlOpener::ReapFinished() {
    std::erase_if(_children, [](pid_t child) {
        int status = 0;
        const pid_t result = waitpid(child, &status, WNOHANG);
        // A result of 0 means still running and keeps the pid; ECHILD means there is no such child
        // left to wait for.
        return result == child || (result < 0 && errno == ECHILD);
    });
}

void UrlOpener::WaitForChildren() {
    for (pid_t child : _children) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    }
    _children.clear();
}

}  // namespace Dialogs
