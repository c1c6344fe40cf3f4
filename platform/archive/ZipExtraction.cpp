#include "platform/archive/ZipExtraction.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/Runtime.h"
#include "platform/engine/SignalsBlocked.h"

namespace Archive {

// What the posted result needs on the main thread, shared so that it outlives the extraction: whether the
// owner still waits for it.
struct ZipExtraction::Delivery {
    bool ownerEnded = false;
};

ZipExtraction::ZipExtraction(std::filesystem::path zipPath, std::filesystem::path targetFolder, ZipLimits limits)
    : _done(std::make_shared<Engine::TaskCompletionSource<Status>>()), _delivery(std::make_shared<Delivery>()) {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr) throw std::logic_error("A zip extraction needs a current runtime");
    const Engine::SignalsBlocked blocked;
    // The worker holds its own copies and the runtime, which outlives this; it touches nothing else of this.
    _worker = std::jthread([runtime, zip = std::move(zipPath), target = std::move(targetFolder), limits, done = _done,
                            delivery = _delivery](const std::stop_token& stop) mutable {
        Status status = ExtractZip(zip, target, limits, stop);
        if (stop.stop_requested()) return;  // the owner ended: it is not waiting any more
        runtime->Post([done = std::move(done), delivery = std::move(delivery), status = std::move(status)]() mutable {
            if (!delivery->ownerEnded) done->TrySetResult(std::move(status));
        });
    });
}

ZipExtraction::~ZipExtraction() {
    _delivery->ownerEnded = true;
    _worker.request_stop();
    _worker.join();
}

}  // namespace Archive
