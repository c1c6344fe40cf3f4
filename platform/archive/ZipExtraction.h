#pragma once
// ExtractZip on a worker thread, so a frame never waits on the disk; the outcome comes back on the main thread
// through the runtime's posted work (Engine::Runtime::Post):
//
//     Archive::ZipExtraction extraction(bundleFile, chainFolder);      // the worker starts at once
//     const Archive::Status status = co_await extraction.Done();        // inside a routine
//
// The extraction belongs to its owner (a routine's frame, an object): destroying it asks the worker to stop
// before its next entry or block of data and waits for it, so once the destructor returns nothing writes into
// the folder any more, and the task is never completed: nothing is called back for an owner that ended.
// The worker starts with every signal blocked, so no signal handler of the program runs on it.
//
// Main thread only: it needs a current runtime (a programming error otherwise) and must end before it.
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/archive/Result.h"
#include "platform/archive/Zip.h"
#include "platform/engine/Task.h"

namespace Archive {

class ZipExtraction {
public:
    ZipExtraction(std::filesystem::path zipPath, std::filesystem::path targetFolder, ZipLimits limits = {});
    ~ZipExtraction();
    ZipExtraction(const ZipExtraction&) = delete;
    ZipExtraction& operator=(const ZipExtraction&) = delete;

    // Completes in the input phase of a frame after the worker finished; the status is ExtractZip's.
    Engine::Task<Status> Done() const { return _done->GetTask(); }

private:
    struct Delivery;

    std::shared_ptr<Engine::TaskCompletionSource<Status>> _done;
    std::shared_ptr<Delivery> _delivery;
    std::jthread _worker;  // last: it starts once everything above is in place
};

}  // namespace Archive
