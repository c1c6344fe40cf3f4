/*
 * Carries payment requests to the hosting page and turns its answers into events. A request is
 * packed into a JSON object and sent by Call, which returns without waiting for a result. The
 * answer arrives later through ReceiveMessage, which picks the handler by method name, and the
 * handler raises the matching success or failure event. Answers carry no request identifier here,
 * so listeners hear the outcome of whichever request the page answered. Listeners should therefore
 * be attached before a request is made.
 */
#include "commerce/Modules/FBInstantPurchasingModuleJSBridge.h"

#include <exception>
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

constexpr const char* ParseError = "Unable to parse data";

// Reads `data` as JSON of the kind asked and hands it to `loaded`; any failure, the listeners' included,
// goes to `failed`.
template <class Loaded, class Failed>
void Deliver(const std::string& data, bool array, Loaded& loaded, Failed& failed) {
    // For the catalog, "[]" is passed on as an empty list, while "{}" is valid JSON of the wrong
    // kind and raises the failure event.
    Json::Value value;
    const bool read = Json::Read(data, value) && (array ? value.IsArray() : value.IsObject());
    if (!read) {
        failed.Raise(ParseError);
        return;
    }
    // A listener that throws turns the answer into a failure, so one answer can raise both events:
    // listeners that ran before the throw have already handled the success. Exceptions not derived
    // from std::exception pass through.
    try {
        loaded.Raise(value);
    } catch (const std::exception&) {
        failed.Raise(ParseError);
    }
}

}  // namespace

FBInstantPurchasingModuleJSBridge::FBInstantPurchasingModuleJSBridge(Social::IHostPage* page) : _page(page) {
    // The handler captures this, so the subscription must not outlast the bridge; its connection
    // is kept in a member for that. Without a page nothing is subscribed.
    if (_page)
        _messages = _page->Listen(
            ObjectName, [this](const std::string& method, const std::string& data) { ReceiveMessage(method, data); });
}

// The page counts on the call that creates the bridge. Later calls find the existing component and
// return it whatever page they pass, so the first caller has to supply the real one.
FBInstantPurchasingModuleJSBridge& FBInstantPurchasingModuleJSBridge::Instance(Social::IHostPage* page) {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr) throw std::logic_error("The Instant Games payments bridge needs a running engine");
    Engine::Scene& scene = runtime->Scenes().PersistentScene();
    if (Engine::Node* node = scene.FindRoot(ObjectName))
        if (auto* bridge = node->GetComponent<FBInstantPurchasingModuleJSBridge>()) return *bridge;
    return scene.CreateNode(ObjectName).AddComponent<FBInstantPurchasingModuleJSBridge>(page);
}

// Without a page the request ends in the log: no failure event is raised, so a caller must not
// wait for one.
void FBInstantPurchasingModuleJSBridge::Call(const char* function, Json::Value arguments) {
    if (!_page) {
        Engine::Log::Error("{0} is not implemented on this platform", function);
        return;
    }
    _page->Call(function, arguments);
}

void FBInstantPurchasingModuleJSBridge::GetCatalog() { Call("GetCatalog", Json::Value::MakeObject()); }

void FBInstantPurchasingModuleJSBridge::Purchase(const std::string& productID, const std::string& developerPayload) {
    Json::Value arguments = Json::Value::MakeObject();
    arguments["productID"] = productID;
    arguments["developerPayload"] = developerPayload;
    Call("Purchase", std::move(arguments));
}

void FBInstantPurchasingModuleJSBridge::GetPurchases() { Call("GetPurchases", Json::Value::MakeObject()); }

void FBInstantPurchasingModuleJSBridge::ConsumePurchase(const std::string& purchaseToken) {
    Json::Value arguments = Json::Value::MakeObject();
    arguments["purchaseToken"] = purchaseToken;
    Call("ConsumePurchase", std::move(arguments));
}

// The flag asks for an array here and for purchase lists; a single purchase below must be an
// object.
void FBInstantPurchasingModuleJSBridge::OnGetCatalogSuccess(const std::string& data) {
    Deliver(data, true, ProductCatalogLoaded, ProductCatalogLoadingFailed);
}

void FBInstantPurchasingModuleJSBridge::OnPurchaseSuccess(const std::string& data) {
    Deliver(data, false, ProductPurchased, ProductPurchaseFailed);
}

void FBInstantPurchasingModuleJSBridge::OnGetPurchasesSuccess(const std::string& data) {
    Deliver(data, true, PurchasesListLoaded, PurchasesListLoadingFailed);
}

// The names are a contract with the page's script and must match exactly, case included. An
// unknown one is logged and dropped without raising an event.
void FBInstantPurchasingModuleJSBridge::ReceiveMessage(const std::string& method, const std::string& data) {
    if (method == "OnGetCatalogSuccess") OnGetCatalogSuccess(data);
    else if (method == "OnGetCatalogFailure") OnGetCatalogFailure(data);
    else if (method == "OnPurchaseSuccess") OnPurchaseSuccess(data);
    else if (method == "OnPurchaseFailure") OnPurchaseFailure(data);
    else if (method == "OnGetPurchasesSuccess") OnGetPurchasesSuccess(data);
    else if (method == "OnGetPurchasesFailure") OnGetPurchasesFailure(data);
    else if (method == "OnConsumePurchaseSuccess") OnConsumePurchaseSuccess(data);
    else if (method == "OnConsumePurchaseFailure") OnConsumePurchaseFailure(data);
    else Engine::Log::Warning("{0} has no method {1}", ObjectName, method);
}

}  // namespace Tidewell::Purchasing
