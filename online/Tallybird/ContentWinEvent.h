/*
 * Names the kind "content_win" on top of the shared content outcome.
 */
#pragma once
#include "online/Tallybird/ContentOutcomeEvent.h"

namespace Tidewell::Tallybird {

class ContentWinEvent final : public ContentOutcomeEvent {
public:
    std::string EventType() const override { return "content_win"; }
};

}  // namespace Tidewell::Tallybird
