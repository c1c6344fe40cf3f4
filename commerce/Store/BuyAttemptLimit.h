#pragma once
// The store windows' limit on purchase requests: one accepted every 3 s of real time (not scaled by the
// game's time scale). The first request is always accepted.
//     if (_buyAttempts.TryAccept(Engine::Time::RealtimeSinceStartup())) _buyStoreProductSignal->Fire(id);
namespace Tidewell::Purchasing {

class BuyAttemptLimit {
public:
    static constexpr double IntervalSeconds = 3;

    // True, and `now` recorded, when more than the interval has passed since the last accepted request.
    bool TryAccept(double now);

private:
    double _lastBuyAttemptTime = 0;
    bool _anyBuyAttempt = false;
};

}  // namespace Tidewell::Purchasing
