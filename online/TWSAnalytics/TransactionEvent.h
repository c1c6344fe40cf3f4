/*
 * Describes a gain or spending of some currency or item as an event of kind "transaction". Callers
 * either fill the public fields or start from Reward, and Fields then passes them to a visitor
 * after those of the base event.
 */
#pragma once
#include <string>
#include <utility>

#include "online/TWSAnalytics/Event.h"

namespace Tidewell::TWSAnalytics {

// The subtype goes out even when it is empty; the other texts do not.
class TransactionEvent final : public EventOf<TransactionEvent> {
public:
    TransactionEvent() : EventOf("transaction") {}

    // A reward of `amount` in `currency`, named by `reference`.
    static TransactionEvent Reward(int amount, std::string currency, std::string reference) {
        // Only four fields are set; LevelId stays 0 and LevelPattern stays unset unless the caller
        // fills them on the returned event.
        TransactionEvent event;
        event.EventSubType = std::string("reward");
        event.Amount = amount;
        event.Currency = std::move(currency);
        event.Reference = std::move(reference);
        return event;
    }

    Analytics::LeftOutUnset<std::string> EventSubType;
    int LevelId = 0;
    // Can stay unset, unlike LevelId, so a transaction outside a level need not claim pattern 0.
    Analytics::LeftOutUnset<int> LevelPattern;
    int Amount = 0;
    Analytics::LeftOutEmpty Currency;
    Analytics::LeftOutEmpty Category;
    Analytics::LeftOutEmpty CategoryId;
    Analytics::LeftOutEmpty Reference;
    Analytics::LeftOutEmpty ProductId;

    template <class JsonVisitor>
    void Fields(JsonVisitor& visitor) {
        Event::Fields(visitor);
        visitor("Subtype", EventSubType);
        visitor("Level", LevelId);
        visitor("LevelPattern", LevelPattern);
        visitor("Amount", Amount);
        visitor("Currency", Currency);
        visitor("Category", Category);
        visitor("CategoryId", CategoryId);
        visitor("Reference", Reference);
        visitor("ProductId", ProductId);
    }
};

}  // namespace Tidewell::TWSAnalytics
