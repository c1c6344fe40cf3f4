#include "commerce/Modules/FBPurchasingModuleJSBridge.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/json/Json.h"

namespace Tidewell::Purchasing {

namespace {

struct Answer {
    std::optional<std::string> Uid;
    std::optional<Json::Value> Response;
    bool Read = false;
};

Answer ReadAnswer(const std::string& data) {
    Answer answer;
    Json::Value root;
    if (!Json::Read(data, root) || !root.IsObject()) return answer;
    const Json::Value* uid = root.Find("uid");
    if (uid != nullptr && uid->IsString()) answer.Uid = uid->AsString();
    const Json::Value* response = root.Find("response");
    if (response != nullptr && response->IsObject()) answer.Response = *response;
    answer.Read = answer.Uid.has_value() && (response == nullptr || response->IsObject() || response->IsNull());
    if (!answer.Read) answer.Response.reset();
    return answer;
}

}  // namespace

FBPurchasingModuleJSBridge::FBPurchasingModuleJSBridge(Social::IHostPage* page) : _page(page) {
    if (_page)
        _messages = _page->Listen(
            ObjectName, [this](const std::string& method, const std::string& data) { ReceiveMessage(method, data); });
}

FBPurchasingModuleJSBridge& FBPurchasingModuleJSBridge::Instance(Social::IHostPage* page) {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr) throw std::logic_error("The web payments bridge needs a running engine");
    Engine::Scene& scene = runtime->Scenes().PersistentScene();
    if (Engine::Node* node = scene.FindRoot(ObjectName))
        if (auto* bridge = node->GetComponent<FBPurchasingModuleJSBridge>()) return *bridge;
    return scene.CreateNode(ObjectName).AddComponent<FBPurchasingModuleJSBridge>(page);
}

bool FBPurchasingModuleJSBridge::PageAvailable(const char* call) const {
    if (_page) return true;
    Engine::Log::Error("{0} is not implemented on this platform", call);
    return false;
}

void FBPurchasingModuleJSBridge::UI(const std::string& uid, const Json::Value& args) {
    if (!PageAvailable("UI")) return;
    Json::Value call = Json::Value::MakeObject();
    call["uid"] = uid;
    call["args"] = args;
    _page->Call("UI", call);
}

void FBPurchasingModuleJSBridge::API(const std::string& uid, const std::string& path, const std::string& method,
                                     const Json::Value& args) {
    if (!PageAvailable("API")) return;
    Json::Value call = Json::Value::MakeObject();
    call["uid"] = uid;
    call["path"] = path;
    call["method"] = method;
    call["args"] = args;
    _page->Call("API", call);
}

std::string FBPurchasingModuleJSBridge::GetAccessToken() {
    if (!PageAvailable("GetAccessToken")) return {};
    return _page->Query("GetAccessToken");
}

void FBPurchasingModuleJSBridge::OnUIResponseReceived(const std::string& data) {
    Answer answer = ReadAnswer(data);
    if (!answer.Read) Engine::Log::Error("Unable to parse UI response data");
    UIResponseReceived.Raise(std::move(answer.Uid), std::move(answer.Response));
}

void FBPurchasingModuleJSBridge::OnAPIResponseReceived(const std::string& data) {
    Answer answer = ReadAnswer(data);
    if (!answer.Read) Engine::Log::Error("Unable to parse API response data");
    APIResponseReceived.Raise(std::move(answer.Uid), std::move(answer.Response));
}

void FBPurchasingModuleJSBridge::ReceiveMessage(const std::string& method, const std::string& data) {
    if (method == "OnUIResponseReceived") OnUIResponseReceived(data);
    else if (method == "OnAPIResponseReceived") OnAPIResponseReceived(data);
    else Engine::Log::Warning("{0} has no method {1}", ObjectName, method);
}

}  // namespace Tidewell::Purchasing
