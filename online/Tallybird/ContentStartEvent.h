/*
 * Describes the start of a piece of content as an event of kind "content_start".
 */
#pragma once
#include <optional>
#include <string>

#include "online/Tallybird/Event.h"

namespace Tidewell::Tallybird {

class ContentStartEvent final : public EventOf<ContentStartEvent> {
public:
    ContentStartEvent() : EventOf("content_start") {}

    int AbTest = 0;
    int ContentId = 0;
    std::optional<std::string> ContentChain;
    int ContentTime = 0;
    int SlotId = 0;
    int SlotTime = 0;

    // Sets the order of the keys after the stamp; ContentChain, for one, is written as
    // "content_chain".
    JSON_FIELDS_DERIVED(Event, AbTest, ContentId, ContentChain, ContentTime, SlotId, SlotTime)
};

}  // namespace Tidewell::Tallybird
