#pragma once
// Runs its handler once `count` signals have come, and again on every signal after that.
//     CountdownAction allLoaded(2, [this] { Show(); });
//     allLoaded.Signal();   // nothing
//     allLoaded.Signal();   // Show()
#include <functional>

namespace Tidewell {

class CountdownAction {
public:
    CountdownAction(int count, std::function<void()> onComplete)
        : InitialCount(count), Handler(std::move(onComplete)), CurrentCount(count) {}

    void Signal() {
        --CurrentCount;
        if (CurrentCount <= 0 && Handler) Handler();
    }

    int InitialCount;
    std::function<void()> Handler;
    int CurrentCount;
};

}  // namespace Tidewell
