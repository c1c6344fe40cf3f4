/*
 * Describes a login as an event of kind "login", carrying the player's cohort and test group.
 */
#pragma once
#include "online/Tallybird/Event.h"

namespace Tidewell::Tallybird {

class LoginEvent final : public EventOf<LoginEvent> {
public:
    LoginEvent() : EventOf("login") {}

    int Cohort = 0;
    int AbTest = 0;

    JSON_FIELDS_DERIVED(Event, Cohort, AbTest)
};

}  // namespace Tidewell::Tallybird
