#pragma once
// The web page that hosts a web build, as the game's page bridges see it: a bridge calls page functions by
// name with JSON arguments, and the page answers later by sending a message (a method name and a text) to a
// scene object by its name. Answers arrive on the main thread, never inside the call that asked.
#include <functional>
#include <string>

#include "platform/engine/Connection.h"
#include "platform/json/Value.h"

namespace Social {

class IHostPage {
public:
    using Receiver = std::function<void(const std::string& method, const std::string& data)>;

    virtual ~IHostPage() = default;
    // A page function whose answers come as messages.
    virtual void Call(const std::string& function, const Json::Value& arguments) = 0;
    // A page function that answers at once with a text; empty when the page has none.
    virtual std::string Query(const std::string& function) = 0;
    // The messages the page sends to the object `objectName`, while the connection lives.
    virtual Engine::Connection Listen(const std::string& objectName, Receiver receiver) = 0;
};

}  // namespace Social
