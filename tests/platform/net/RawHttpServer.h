/*
 * Lets a test act as the far end of an HTTP client and then inspect the exact bytes that client
 * sent. The constructor opens the listener and starts the thread, which alone touches the
 * connections while it runs: it reads sockets, cuts out complete requests, stores them and sends
 * the reply. The test's thread sees the results through a mutex-guarded list and atomic counters.
 * The destructor raises a flag, joins the thread and only then closes the remaining sockets.
 */
#pragma once
// A loopback HTTP server that keeps every request byte for byte (header order included) and answers each
// complete request with fixed bytes, or holds the connection silently. One thread polls all sockets.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace NetTest {

class RawHttpServer {
public:
    // `reply` is written after each complete request, then the connection is closed; empty: never answer.
    explicit RawHttpServer(std::string reply = {}) : _reply(std::move(reply)) {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        sockaddr_in address{};
        // The port stays zero from the braces above, so bind lets the system pick a free one, and
        // getsockname below reads back which it was.
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        listen(_listener, 16);
        // Started last: the listener and the port are set before the thread exists and do not
        // change while it runs, so Port() and Url() need no lock.
        _thread = std::thread([this] { Run(); });
    }

    ~RawHttpServer() {
        _stopping = true;
        // Joining comes before the closing loop because Run() uses the same connection list and
        // descriptors without a lock.
        _thread.join();
        for (const Connection& connection : _connections) close(connection.Fd);
        close(_listener);
    }

    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;

    int Port() const { return _port; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    // Every complete request received so far, as sent.
    std::vector<std::string> Requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }
    std::size_t Accepted() const { return _accepted; }
    // Connections the client has not closed yet.
    std::size_t Open() const { return _open; }

private:
    struct Connection {
        int Fd;
        std::string Received;
        // Set once a request has been recorded; later bytes on this connection are still read, but
        // neither recorded nor answered.
        bool Answered = false;
    };

    // Reads the body length from the header block, ignoring the case of the header name, and gives
    // 0 when there is no such header. The search pattern starts with a line break, so it matches
    // only at the start of a header line.
    static std::size_t ContentLength(const std::string& head) {
        std::string lower(head);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const std::size_t at = lower.find("\r\ncontent-length:");
        if (at == std::string::npos) return 0;
        // 17 is the length of the pattern: two line-break bytes and the 15 characters of the name
        // with its colon. stoul skips the blanks before the number and stops at the line break
        // after it.
        return static_cast<std::size_t>(std::stoul(head.substr(at + 17)));
    }

    // The length of the complete request at the front of `data`, or 0 while it is incomplete.
    static std::size_t CompleteLength(const std::string& data) {
        const std::size_t end = data.find("\r\n\r\n");
        if (end == std::string::npos) return 0;
        // For "POST / HTTP/1.1" with "Content-Length: 5" and the body "hello", the blank line is
        // found at 34, so the total is 34 + 4 + 5 = 43. The substring keeps the last header's line
        // break.
        const std::size_t total = end + 4 + ContentLength(data.substr(0, end + 2));
        return data.size() >= total ? total : 0;
    }

    void Run() {
        while (!_stopping) {
            // Rebuilt on every pass with the listener at index 0, so entry i belongs to connection
            // i - 1.
            std::vector<pollfd> fds{{_listener, POLLIN, 0}};
            for (const Connection& connection : _connections) fds.push_back({connection.Fd, POLLIN, 0});
            // The 5 ms timeout bounds how long the thread takes to notice _stopping when no socket
            // has news.
            if (poll(fds.data(), fds.size(), 5) <= 0) continue;
            if (fds[0].revents & POLLIN) {
                const int fd = accept(_listener, nullptr, nullptr);
                if (fd >= 0) {
                    _connections.push_back({fd, {}});
                    ++_accepted;
                    ++_open;
                }
            }
            // A connection accepted just above was appended after the list was polled, so it has
            // no entry here and is first read on the next pass.
            for (std::size_t i = 1; i < fds.size(); ++i) {
                if (fds[i].revents == 0) continue;
                Connection& connection = _connections[i - 1];
                char buffer[4096];
                const ssize_t got = recv(connection.Fd, buffer, sizeof(buffer), 0);
                // Zero means the client has closed its side, a negative value an error. The entry
                // is only marked with -1, since erasing it here would shift the indices that the
                // loop relies on.
                if (got <= 0) {
                    close(connection.Fd);
                    connection.Fd = -1;
                    --_open;
                    continue;
                }
                connection.Received.append(buffer, static_cast<std::size_t>(got));
                const std::size_t length = CompleteLength(connection.Received);
                if (length == 0 || connection.Answered) continue;
                {
                    // Recorded before the reply goes out, so a client that has its answer can
                    // count on finding its request in Requests().
                    std::lock_guard lock(_mutex);
                    _requests.push_back(connection.Received.substr(0, length));
                }
                connection.Answered = true;
                if (!_reply.empty()) {
                    (void)send(connection.Fd, _reply.data(), _reply.size(), MSG_NOSIGNAL);
                    // Only the sending side is ended: the client sees the end of the reply, while
                    // the socket stays polled until the client closes too, which is what Open()
                    // counts.
                    shutdown(connection.Fd, SHUT_WR);
                }
            }
            std::erase_if(_connections, [](const Connection& connection) { return connection.Fd < 0; });
        }
    }

    std::string _reply;
    int _listener = -1;
    int _port = 0;
    std::vector<Connection> _connections;  // server thread only
    std::vector<std::string> _requests;
    mutable std::mutex _mutex;
    std::atomic<bool> _stopping{false};
    std::atomic<std::size_t> _accepted{0};
    std::atomic<std::size_t> _open{0};
    std::thread _thread;
};

}  // namespace NetTest
