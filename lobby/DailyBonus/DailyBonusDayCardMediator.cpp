/*
 * Connects a day card's events to the flying rewards. Collecting plays a sound and turns each
 * booster view into a flight or a coin chain, which is handed on through the signal for its kind.
 * The arrow's flight is started here directly, and its completion callback lets the points bar go
 * on.
 */
#include "lobby/DailyBonus/DailyBonusDayCardMediator.h"

#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<DailyBonusDayCardMediator> registration;

constexpr float FlyDelay = 0.3f;
}  // namespace

void DailyBonusDayCardMediator::OnRegister() {
    _connections.Add(View->CollectBonus.Add([this] { Rewarding(); }));
    _connections.Add(View->OnStartArrowFly.Add([this](Engine::Node* target, std::function<void()> onComplete) {
        StartArrowFly(target, std::move(onComplete));
    }));
}

// Flies a copy, made under the same parent, so the card keeps its own arrow.
void DailyBonusDayCardMediator::StartArrowFly(Engine::Node* target, std::function<void()> onComplete) {
    Engine::Node& arrow = View->GetFlyingArrow();
    Engine::Node* copy = nullptr;
    if (_layouts) {
        UI::LayoutResult made = _layouts->Copy(arrow, arrow.Parent());
        copy = made.Root();
    } else {
        Engine::Log::Error("The daily-bonus card has no layout loader to copy its arrow");
    }
    // Without a copy or a target the bar still takes its point.
    if (copy == nullptr || target == nullptr) {
        // The caller waits for this callback, so it must run even when nothing flies.
        if (onComplete) onComplete();
        return;
    }
    Purchasing::FlyObjectView& flight = _flyObjectViewFactory->Create();
    flight.Initialize(*copy, {0, 0}, 1, FlyDelay, std::nullopt);
    // The flight moves under the target's parent before it starts.
    flight.GetNode().SetParent(target->Parent());
    flight.StartFly(target, {}, std::move(onComplete));
}

void DailyBonusDayCardMediator::Rewarding() {
    if (_audioPlayer) _audioPlayer->Play(CollectSoundId, false, false);
    // The views go with their flights.
    const std::vector<DailyBonusBoosterView*> views = View->GetBoostersViews();
    for (DailyBonusBoosterView* view : views) {
        // HardCurrency is 0 for lives and boosters, so those views fly themselves. Coins instead
        // get a chain that starts at the view's position, and the signal carries the amount, for
        // example 50, apart from the number of coins in the chain.
        if (view->HardCurrency < 1) {
            Purchasing::FlyObjectView& flight = _flyObjectViewFactory->Create();
            flight.Initialize(view->GetNode(), {0, 0}, 1, FlyDelay, std::nullopt);
            if (view->InfinityLives) _healthBonusCollectSignal->Fire(&flight);
            else _boosterBonusCollectSignal->Fire(&flight);
        } else {
            Purchasing::FlyCoinChainView& chain = _flyChainViewFactory->Create();
            chain.Initialize(CoinsInChain, view->GetNode().WorldPosition(), false);
            _hardCurrencyBonusCollectSignal->Fire(view->HardCurrency, &chain);
        }
    }
}

}  // namespace Tidewell::Meta
