#pragma once
// A named pipe with a reader on a thread of its own: the pipe is open for reading before anyone writes to it,
// and the reader keeps what arrives. Take() returns it once the writer is done.
//     TestKit::FifoReader pipe(folder / "shot.png");
//     ... a writer opens the pipe, writes, closes ...
//     std::string written = pipe.Take();
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace TestKit {

class FifoReader {
public:
    explicit FifoReader(std::filesystem::path path) : _path(std::move(path)) {
        if (::mkfifo(_path.c_str(), 0600) != 0) throw std::runtime_error("no named pipe: " + _path.string());
        // Opening for reading without a writer does not wait; a writer that comes later finds its reader.
        _fd = ::open(_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (_fd < 0) throw std::runtime_error("cannot read the named pipe " + _path.string());
        _thread = std::thread([this] { Read(); });
    }
    ~FifoReader() {
        _done = true;
        if (_thread.joinable()) _thread.join();
        ::close(_fd);
    }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    // What was written; call once the writer has finished (returned, or ended as a process).
    std::string Take() {
        _done = true;
        if (_thread.joinable()) _thread.join();
        return _data;
    }

private:
    void Read() {
        char buffer[65536];
        for (;;) {
            // Until a writer came and went, poll reports nothing, not even a hang-up.
            pollfd wait{_fd, POLLIN, 0};
            const bool done = _done;
            if (!done && ::poll(&wait, 1, 20) == 0) continue;
            const ssize_t n = ::read(_fd, buffer, sizeof buffer);
            if (n > 0) {
                _data.append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || done || (errno != EAGAIN && errno != EINTR)) {
                return;  // the writer closed, or it is done and nothing is left
            }
        }
    }

    std::filesystem::path _path;
    int _fd = -1;
    std::atomic<bool> _done{false};
    std::string _data;
    std::thread _thread;
};

}  // namespace TestKit
