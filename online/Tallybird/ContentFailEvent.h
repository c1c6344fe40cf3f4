/*
 * Names the kind "content_fail" on top of the shared content outcome.
 */
#pragma once
#include "online/Tallybird/ContentOutcomeEvent.h"

namespace Tidewell::Tallybird {

class ContentFailEvent final : public ContentOutcomeEvent {
public:
    std::string EventType() const override { return "content_fail"; }
};

}  // namespace Tidewell::Tallybird
