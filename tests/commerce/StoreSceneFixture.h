#pragma once
// The window scene with the store windows among its windows, as a scene that sells binds them: the buy
// commands, the flying-reward factories (flights made under "UI") and the layout loader, over the
// application's own local store. SetUp waits until the store has answered. With uninitialisedManager the
// scene binds a purchase manager of its own that never starts, as a store that never answered.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "commerce/BuyLivesCommand.h"
#include "commerce/BuyStoreProductCommand.h"
#include "commerce/PurchaseManager.h"
#include "commerce/Store/GameStoreWindow.h"
#include "commerce/Store/GameStoreWindowMediator.h"
#include "commerce/Store/GameStoreWindowOptions.h"
#include "commerce/Store/HealthStoreWindow.h"
#include "commerce/StoreSignals.h"
#include "core/Player/Player.h"
#include "core/Signals/ProfileSignals.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/purchasing/LocalStore.h"
#include "tests/commerce/RewardSceneFixture.h"

namespace Tidewell::Testing {

class StoreScene : public RewardScene {
protected:
    void SetUp() override {
        RewardScene::SetUp();
        for (int i = 0; i < 30 && !Manager().Initialized(); ++i) app->GetRuntime().RunFrames(1);
        ASSERT_TRUE(Manager().Initialized());
        _connections.Add(Project().Resolve<StoreProductBoughtStartSignal>()->Subscribe([this] { ++purchaseStarts; }));
    }

    void TearDown() override {
        _connections.Clear();
        RewardScene::TearDown();
    }

    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        RewardScene::InstallScene(container, scene);
        container.BindSignal<Purchasing::BuyStoreProductSignal>().ToCommand<Purchasing::BuyStoreProductCommand>();
        container.BindSignal<BuyLivesSignal>().ToCommand<BuyLivesCommand>();
        if (uninitialisedManager) {
            // The same catalogue over a store of its own that is never pumped, so it never answers.
            auto settings = std::make_shared<Purchasing::PurchaseManagerSettings>();
            for (const auto& product : Manager().GetAllProducts()) settings->Products.push_back(product->Prototype());
            _idleStore = std::make_unique<IAP::LocalStore>(data / "idle-store", "com.tidewell.game");
            auto manager = std::make_shared<Purchasing::PurchaseManager>(
                settings, *_idleStore, *Project().Resolve<Purchasing::IPurchaseFulfillment>());
            manager->Initialize(true, {});
            container.BindInstance(manager);
        }
    }

    Inject::Container& Project() { return *app->Project().GetContainer(); }
    Purchasing::PurchaseManager& Manager() { return *Project().Resolve<Purchasing::PurchaseManager>(); }
    Player& GetPlayer() { return *Project().Resolve<Player>(); }

    // The developer settings file of the local store, read when the application is made.
    void WriteStoreSettings(const std::string& json) {
        std::ofstream(data / IAP::LocalStore::SettingsFileName) << json;
    }

    void OpenStore(bool inGameScene = false) {
        auto options = std::make_shared<Purchasing::GameStoreWindowOptions>();
        options->WithSuccessAnimation = true;
        options->DisableAddButton = inGameScene;
        options->EnableCloseButton = inGameScene;
        Push<Purchasing::GameStoreWindow>(options);
        Settle();
    }

    static constexpr const char* StorePath = "/UI/WindowsManager/GameStoreWindow";
    Purchasing::GameStoreWindow* Store() {
        Engine::Node* node = app->GetRuntime().Scenes().Find(StorePath);
        return node != nullptr ? node->GetComponent<Purchasing::GameStoreWindow>() : nullptr;
    }
    std::string CardPath(const std::string& view, const std::string& productId) {
        return std::string(StorePath) + "/" + view + "/" + productId;
    }
    Purchasing::HardCurrencyPanelView& Panel() { return Store()->CurrencyPanel(); }

    bool uninitialisedManager = false;
    int purchaseStarts = 0;

private:
    Engine::ConnectionSet _connections;
    std::unique_ptr<IAP::LocalStore> _idleStore;
};

}  // namespace Tidewell::Testing
