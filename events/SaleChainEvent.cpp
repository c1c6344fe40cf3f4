/*
 * Tracks how far a chain of products has been bought by storing just the id of the last one.
 * IndexOf turns that id into a position, from which NextIndex, NextProductId and RecordPurchase
 * derive the one product accepted next. The lookup takes the first match, so an id must stand only
 * once in StoreProductIDs.
 */
#include "events/SaleChainEvent.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace Tidewell::Events {

std::optional<std::size_t> SaleChainEvent::IndexOf(const std::string& productId) const {
    const auto& ids = Settings.StoreProductIDs;
    const auto found = std::find(ids.begin(), ids.end(), productId);
    if (found == ids.end()) return std::nullopt;
    return static_cast<std::size_t>(found - ids.begin());
}

std::vector<SaleChainEventPayout> SaleChainEvent::GetCurrentPayout(const std::string& productId) const {
    const auto index = IndexOf(productId);
    if (!index) {
        Engine::Log::Error("Sale chain product {0} is not in the chain", productId);
        return {};
    }
    // Rewards pairs with StoreProductIDs by index: with three products and two rewards, the third
    // product gets an empty payout.
    if (*index >= Settings.Rewards.size()) {
        Engine::Log::Error("Sale chain product {0} has no reward at index {1}", productId, *index);
        return {};
    }
    return Settings.Rewards[*index].Payouts;
}

std::size_t SaleChainEvent::NextIndex() const {
    if (LastPurchase.empty()) return 0;
    const auto index = IndexOf(LastPurchase);
    // In a chain a, b, c with b bought this gives 2, so c is next; with c bought it gives 3, which
    // NextProductId turns into none.
    return index ? *index + 1 : 0;
}

std::optional<std::string> SaleChainEvent::NextProductId() const {
    const std::size_t next = NextIndex();
    if (next >= Settings.StoreProductIDs.size()) return std::nullopt;
    return Settings.StoreProductIDs[next];
}

bool SaleChainEvent::RecordPurchase(const std::string& productId) {
    const auto next = NextProductId();
    // A repeated report of the same purchase stops here, because the next product has already
    // moved on.
    if (!next || *next != productId) return false;
    LastPurchase = productId;
    return true;
}

bool SaleChainEvent::Completed() const {
    // The emptiness test must come first, since back() needs an element; an empty chain never
    // counts as completed.
    return !Settings.StoreProductIDs.empty() && !LastPurchase.empty() &&
           LastPurchase == Settings.StoreProductIDs.back();
}

void SaleChainEvent::ResetEventState() {
    BaseGameEvent::ResetEventState();
    _runned = false;
    ShowWindow = false;
    LastPurchase.clear();
}

void SaleChainEvent::ToDictionary(EventStateDictionary& data) const {
    BaseGameEvent::ToDictionary(data);
    EventState::Add(data, "runned", _runned);
    EventState::Add(data, "last_purchase", LastPurchase.empty() ? Json::Value() : Json::Value(LastPurchase));
}

void SaleChainEvent::FromDictionary(const EventStateDictionary& data) {
    BaseGameEvent::FromDictionary(data);
    _runned = EventState::ReadFlag(data, "runned").value_or(false);
    // Null, as stored before the first purchase, clears the id; an absent key leaves LastPurchase
    // as it is.
    if (const Json::Value* last = data.Find("last_purchase"))
        LastPurchase = last->IsString() ? last->AsString() : std::string();
}

}  // namespace Tidewell::Events
