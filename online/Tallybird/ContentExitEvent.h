/*
 * Names the kind "content_exit" on top of the shared content outcome.
 */
#pragma once
#include "online/Tallybird/ContentOutcomeEvent.h"

namespace Tidewell::Tallybird {

class ContentExitEvent final : public ContentOutcomeEvent {
public:
    std::string EventType() const override { return "content_exit"; }
};

}  // namespace Tidewell::Tallybird
