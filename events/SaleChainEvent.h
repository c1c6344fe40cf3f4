#pragma once
// The sale chain: store products bought one after another, each paying its own step's rewards instead of the
// catalogue's. Progress is the last product bought (LastPurchase); buying the last one ends the event. The
// purchase fulfillment asks it for a product's payouts and records the step there, in the same write as the
// grant, so a closed window or a killed run neither loses nor repeats a paid step. Opening its window starts it.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/Player/Player.h"
#include "events/BaseGameEvent.h"
#include "events/IRunnableEvent.h"
#include "events/SaleChainEventPayout.h"
#include "events/SaleChainEventSettings.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class SaleChainEvent : public BaseGameEvent, public IRunnableEvent {
public:
    static constexpr const char* EventType = "sale_chain";

    INJECT(SaleChainEvent(Player& player, IEventsManager& manager, const SaleChainEventSettings& settings,
                          GameEventPrototype prototype))
        : BaseGameEvent(&manager, std::move(prototype)), Settings(settings), _player(&player) {}
    // A chain without a manager or a player (a stand-in of another layer's tests).
    explicit SaleChainEvent(SaleChainEventSettings settings) : Settings(std::move(settings)) {}

    bool ShowWindow = false;
    // The id of the last chain product bought; empty before the first.
    std::string LastPurchase;
    SaleChainEventSettings Settings;

    // The payouts of the step that `productId` sells; empty, and logged, for an id outside the chain.
    virtual std::vector<SaleChainEventPayout> GetCurrentPayout(const std::string& productId) const;
    // The index of the id in the chain, or none.
    std::optional<std::size_t> IndexOf(const std::string& productId) const;
    // The index of the first product not bought yet: 0 before the first purchase or when LastPurchase is no
    // longer in the chain; the chain's length once it is all bought.
    std::size_t NextIndex() const;
    // The product the player may buy now, or none once the chain is bought.
    std::optional<std::string> NextProductId() const;
    // Notes a paid step: true when `productId` is the next product (LastPurchase moves to it); any other id
    // leaves the chain where it is.
    bool RecordPurchase(const std::string& productId);
    // Every product of the chain bought.
    bool Completed() const;

    bool Runned() const override { return _runned; }
    void SetRunned(bool value) override { _runned = value; }

    // A chain bought to its end (a run killed before the finish was reported) ends at the next check.
    bool MustBeFinished() override { return Completed(); }
    void ResetEventState() override;
    // Adds "runned" and "last_purchase" (null before the first purchase) after the base keys.
    void ToDictionary(EventStateDictionary& data) const override;
    // A missing or non-boolean "runned" reads as false; a "last_purchase" that is not text as none.
    void FromDictionary(const EventStateDictionary& data) override;

protected:
    Player* GetPlayer() const { return _player; }

private:
    bool _runned = false;
    Player* _player = nullptr;
};

}  // namespace Tidewell::Events
