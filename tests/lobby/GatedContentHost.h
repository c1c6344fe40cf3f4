#pragma once
// A loopback content host that serves "Levels/<chain>/manifest.json" (404 when the text is empty, and for
// every other path), answering nothing until the test opens its gate. Kept apart from the interface
// headers: the HTTP library's TLS headers declare a type named UI.
#include <memory>
#include <string>

namespace Tidewell::Testing {

class GatedContentHost {
public:
    GatedContentHost();
    ~GatedContentHost();
    GatedContentHost(const GatedContentHost&) = delete;
    GatedContentHost& operator=(const GatedContentHost&) = delete;

    // Read by the server at each request.
    void SetManifest(std::string text);
    void Open();
    std::string Address() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Tidewell::Testing
