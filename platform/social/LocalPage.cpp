/*
 * Plays the hosting page from scripted data. A call moves the next answer for its function into a
 * due list, and Pump() sends those answers as messages to the listeners registered under an object
 * name. Queries skip that path and read a fixed value at once. Calls and queries share one record,
 * in the order they were made.
 */
#include "platform/social/LocalPage.h"

#include <utility>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/json/Json.h"

namespace Social {

void LocalPage::Call(const std::string& function, const Json::Value& arguments) {
    // Recorded before the lookup, so a call without an answer still shows in Calls().
    _calls.push_back({function, arguments});
    auto it = _answers.find(function);
    if (it == _answers.end() || it->second.empty()) {
        Engine::Log::Warning("The page has no answer for {0}", function);
        return;
    }
    _due.push_back(std::move(it->second.front()));
    it->second.pop_front();
}

std::string LocalPage::Query(const std::string& function) {
    // A query is recorded with an empty JSON value, as it has no arguments.
    _calls.push_back({function, Json::Value{}});
    auto it = _values.find(function);
    return it == _values.end() ? std::string{} : it->second;
}

Engine::Connection LocalPage::Listen(const std::string& objectName, Receiver receiver) {
    // The first listener creates the object's event. The object stays known after its listeners
    // disconnect, so later messages to it raise no warning.
    auto& object = _objects[objectName];
    if (!object) object = std::make_unique<Engine::Event<std::string, std::string>>();
    return object->Add(std::move(receiver));
}

void LocalPage::SendMessage(const std::string& objectName, const std::string& method, const std::string& data) {
    auto it = _objects.find(objectName);
    if (it == _objects.end()) {
        Engine::Log::Warning("The page sent {0} to {1}, which is not there", method, objectName);
        return;
    }
    it->second->Raise(method, data);
}

// The due list is taken whole before delivery: a call made by a receiver while it handles an
// answer is itself answered on the next Pump().
void LocalPage::Pump() {
    std::deque<Answer> due;
    due.swap(_due);
    for (const auto& answer : due) SendMessage(answer.Object, answer.Method, answer.Data);
}

// Counts answers that no call has taken; those already due for delivery are not included.
std::size_t LocalPage::UnansweredScripts() const {
    std::size_t count = 0;
    for (const auto& [function, answers] : _answers) count += answers.size();
    return count;
}

// Adds to what is already scripted: a value replaces the one of the same name, answers queue
// behind earlier ones. When an entry is unreadable, the values and the entries before it remain
// added.
bool LocalPage::LoadScript(const std::filesystem::path& file) {
    auto text = Engine::Files::ReadText(file);
    Json::Value root;
    if (!text || !Json::Read(text.Value(), root) || !root.IsObject()) {
        Engine::Log::Error("Unable to read the page script {0}", file.string());
        return false;
    }
    // Values that are not strings are skipped without failing the load.
    if (const Json::Value* values = root.Find("Values"); values != nullptr && values->IsObject())
        for (const auto& [function, value] : values->AsObject())
            if (value.IsString()) _values[function] = value.AsString();
    if (const Json::Value* answers = root.Find("Answers"); answers != nullptr && answers->IsArray()) {
        for (const auto& entry : answers->AsArray()) {
            const Json::Value* function = entry.IsObject() ? entry.Find("Function") : nullptr;
            const Json::Value* object = entry.IsObject() ? entry.Find("Object") : nullptr;
            const Json::Value* method = entry.IsObject() ? entry.Find("Method") : nullptr;
            if (function == nullptr || object == nullptr || method == nullptr || !function->IsString() ||
                !object->IsString() || !method->IsString()) {
                Engine::Log::Error("Unable to read an answer of the page script {0}", file.string());
                return false;
            }
            const Json::Value* data = entry.Find("Data");
            // A string is delivered as its bare text, without JSON quotes; any other value, such
            // as {"n": 1}, is written out as JSON, and a missing Data gives an empty text.
            std::string body = data == nullptr    ? std::string{}
                               : data->IsString() ? data->AsString()
                                                  : Json::Write(*data);
            Script(function->AsString(), {object->AsString(), method->AsString(), std::move(body)});
        }
    }
    return true;
}

}  // namespace Social
