#pragma once
// The whole application on a data folder of its own, with a scene container that binds the buy commands, and
// a log of the purchase signals in the order they fire. Reopen() is the next run on the same folder.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "commerce/BuyStoreProductCommand.h"
#include "commerce/PurchaseManager.h"
#include "commerce/StoreSignals.h"
#include "core/Player/Player.h"
#include "core/Signals/ProjectSignals.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/storage/Database.h"
#include "platform/storage/Statement.h"
#include "tests/core/TestApplication.h"
#include "tests/support/TempFolder.h"

namespace Tidewell::Testing {

class PurchaseFixture {
public:
    explicit PurchaseFixture(std::filesystem::path folder) : _folder(std::move(folder)) {}
    ~PurchaseFixture() { Close(); }

    // Starts a run and waits until the store has answered.
    void Open() {
        Close();
        app = MakeApplication(_folder);
        app->Start();
        for (int i = 0; i < 30 && !(project() && Manager().Initialized()); ++i) app->GetRuntime().RunFrames(1);
        app->GetRuntime().RunFrames(2);  // purchases left from an earlier run are delivered
        scene = std::make_shared<Inject::Container>(*project(), "shop");
        scene->BindSignal<Purchasing::BuyStoreProductSignal>().ToCommand<Purchasing::BuyStoreProductCommand>();
        scene->Start();
        Record();
    }
    void Close() {
        signals.clear();
        connections.Clear();
        if (scene) scene->Dispose();
        scene.reset();
        app.reset();
    }

    Inject::Container* project() { return app ? app->Project().GetContainer() : nullptr; }
    Purchasing::PurchaseManager& Manager() { return *project()->Resolve<Purchasing::PurchaseManager>(); }
    Player& GetPlayer() { return *project()->Resolve<Player>(); }
    Engine::PreferenceStore& Preferences() { return app->Preferences(); }

    void Buy(const std::string& id, int frames = 3) {
        scene->Resolve<Purchasing::BuyStoreProductSignal>()->Fire(id);
        app->GetRuntime().RunFrames(frames);
    }

    // Rows of a table in a database of the data folder.
    int Rows(const std::string& file) {
        if (!std::filesystem::exists(_folder / file)) return 0;
        Storage::Database database(_folder / file);
        auto count = database.Prepare("SELECT count(*) FROM events");
        return count.Step() ? static_cast<int>(count.ColumnInt(0)) : 0;
    }

    std::unique_ptr<Application> app;
    std::shared_ptr<Inject::Container> scene;
    std::vector<std::string> signals;
    Engine::ConnectionSet connections;

private:
    void Record() {
        auto name = [](const std::shared_ptr<Purchasing::StoreProduct>& p) { return p ? p->ID() : "none"; };
        connections.Add(
            project()->Resolve<StoreProductBoughtStartSignal>()->Subscribe([this] { signals.push_back("start"); }));
        connections.Add(project()->Resolve<StoreProductBoughtSuccessSignal>()->Subscribe(
            [this, name](const auto& p) { signals.push_back("success " + name(p)); }));
        connections.Add(project()->Resolve<StoreProductBoughtFailureSignal>()->Subscribe(
            [this, name](const auto& p) { signals.push_back("failure " + name(p)); }));
        connections.Add(scene->Resolve<HardCurrencyUpdateSignal>()->Subscribe(
            [this](int total) { signals.push_back("coins " + std::to_string(total)); }));
        connections.Add(scene->Resolve<PlayerBoostersUpdateSignal>()->Subscribe([this](Game::BoosterType type, int n) {
            signals.push_back("booster " + std::to_string(static_cast<int>(type)) + " " + std::to_string(n));
        }));
        connections.Add(scene->Resolve<PlayerPayerTypeUpdateSignal>()->Subscribe(
            [this](PayerType type) { signals.push_back("payer " + std::to_string(static_cast<int>(type))); }));
    }

    std::filesystem::path _folder;
};

}  // namespace Tidewell::Testing
