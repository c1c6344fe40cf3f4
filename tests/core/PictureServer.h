#pragma once
// A loopback web server for picture downloads: fixed replies by path, one reply held back until
// Release(), and a count of requests per path. Kept out of the interface headers' way: the server's
// header cannot share a translation unit with the UI namespace.
#include <map>
#include <memory>
#include <string>

namespace Tidewell::Testing {

class PictureServer {
public:
    struct Reply {
        std::string body;
        std::string type = "image/png";
        int status = 200;
    };

    // `held` is answered with `heldReply` once released (or after about ten seconds).
    PictureServer(std::map<std::string, Reply> replies, std::string held, Reply heldReply);
    ~PictureServer();
    PictureServer(const PictureServer&) = delete;
    PictureServer& operator=(const PictureServer&) = delete;

    int Port() const;
    std::string Url(const std::string& path) const;
    int Hits(const std::string& path) const;
    void Release();
    // Stops serving; the web client must be gone first.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Tidewell::Testing
