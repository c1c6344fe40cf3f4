#pragma once
// A custom wait a routine can yield: the scheduler asks KeepWaiting() once a frame, in the routine
// phase, from the first phase after the yield; the routine resumes in the first phase where it says false.
// Yield it by reference (`co_await myWait;` — the caller keeps it alive) or owned
// (`co_await std::make_unique<MyWait>(...);`). The scheduler never calls Reset(): it is for owners
// that reuse one wait object across several yields.
namespace Engine {

class IWait {
public:
    virtual ~IWait() = default;
    virtual bool KeepWaiting() = 0;
    virtual void Reset() {}
};

}  // namespace Engine
