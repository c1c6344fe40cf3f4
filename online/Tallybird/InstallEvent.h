/*
 * Describes a first installation as an event of kind "install".
 */
#pragma once
#include <optional>
#include <string>

#include "online/Tallybird/Event.h"

namespace Tidewell::Tallybird {

class InstallEvent final : public EventOf<InstallEvent> {
public:
    InstallEvent() : EventOf("install") {}

    int Cohort = 0;
    // Starts as an empty text, not unset, so an unknown source still has a value.
    std::optional<std::string> Source = std::string();
    int AbTest = 0;

    JSON_FIELDS_DERIVED(Event, Cohort, Source, AbTest)
};

}  // namespace Tidewell::Tallybird
