#pragma once
// The desktop's stand-in for the hosting page: no page runs here, so a script answers the bridges' calls.
// Each call of a function takes the next scripted answer for that function (in order) and delivers it on
// the next Pump(); a call with none left is logged and unanswered. Tests also send messages the way a page
// would (SendMessage), forged or replayed ones included, and read the calls the bridges made.
//
// Script file (JSON): {"Values": {"GetAccessToken": "token"},
//                      "Answers": [{"Function": "GetPurchases", "Object": "Bridge", "Method": "OnGet...",
//                                   "Data": "text" or any JSON value, written as its text}]}
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/social/IHostPage.h"

namespace Social {

class LocalPage final : public IHostPage {
public:
    struct Answer {
        std::string Object;
        std::string Method;
        std::string Data;
    };
    struct CallRecord {
        std::string Function;
        Json::Value Arguments;
    };

    // IHostPage
    void Call(const std::string& function, const Json::Value& arguments) override;
    std::string Query(const std::string& function) override;
    Engine::Connection Listen(const std::string& objectName, Receiver receiver) override;

    // --- Scripting -----------------------------------------------------------------------------------
    void Script(const std::string& function, Answer answer) { _answers[function].push_back(std::move(answer)); }
    void SetValue(const std::string& function, std::string value) { _values[function] = std::move(value); }
    // Adds a script file's values and answers; false (logged) when it does not read.
    bool LoadScript(const std::filesystem::path& file);
    // Delivers a message at once, as the page would.
    void SendMessage(const std::string& objectName, const std::string& method, const std::string& data);
    // Delivers the answers of the calls made before this Pump.
    void Pump();

    const std::vector<CallRecord>& Calls() const { return _calls; }
    std::size_t UnansweredScripts() const;

private:
    std::map<std::string, std::deque<Answer>> _answers;
    std::map<std::string, std::string> _values;
    std::map<std::string, std::unique_ptr<Engine::Event<std::string, std::string>>> _objects;
    std::deque<Answer> _due;
    std::vector<CallRecord> _calls;
};

}  // namespace Social
