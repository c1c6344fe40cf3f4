/*
 * Serves the three outcomes with one class, as they share the same fields and differ only in kind.
 * The outcome passed to the constructor is turned into the kind's text at once and is not kept.
 */
#pragma once
// How a piece of content ended: won ("content_win"), failed ("content_fail") or left ("content_exit").
#include <optional>
#include <string>
#include <vector>

#include "online/Tallybird/Event.h"

namespace Tidewell::Tallybird {

class ContentOutcomeEvent final : public EventOf<ContentOutcomeEvent> {
public:
    enum class Outcome { Win, Fail, Exit };

    explicit ContentOutcomeEvent(Outcome outcome) : EventOf(Name(outcome)) {}

    int AbTest = 0;
    std::optional<std::vector<int>> Boosters;
    int ContentId = 0;
    std::optional<std::string> ContentChain;
    int ContentTime = 0;
    std::optional<std::vector<int>> Elapsed;
    int SlotId = 0;
    int SlotTime = 0;

    JSON_FIELDS_DERIVED(Event, AbTest, Boosters, ContentId, ContentChain, ContentTime, Elapsed, SlotId, SlotTime)

private:
    // Static because it runs while the base class is still being constructed, before this object's
    // members exist.
    static const char* Name(Outcome outcome) {
        switch (outcome) {
            case Outcome::Win:
                return "content_win";
            case Outcome::Fail:
                return "content_fail";
            case Outcome::Exit:
                return "content_exit";
        }
        // Reached only by a value outside the enum, which is then reported as an exit.
        return "content_exit";
    }
};

}  // namespace Tidewell::Tallybird
