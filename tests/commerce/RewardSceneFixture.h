#pragma once
// The window scene with the reward window among its windows, the flying-reward factories (flights made
// under "UI") and, on demand, catchers: small panels that answer the bonus-collect signals the way the
// heads-up panels do (take the flight under their parent, count an animation, start it towards
// themselves, release on landing).
#include <memory>
#include <string>
#include <vector>

#include "commerce/Fly/BaseFlyBonusView.h"
#include "commerce/Fly/FlyObjectView.h"
#include "commerce/Fly/FlyRewardsInstaller.h"
#include "commerce/Rewards/RewardWindow.h"
#include "core/Signals/ProjectSignals.h"
#include "tests/core/WindowSceneFixture.h"

namespace Tidewell::Testing {

class FlightCatcher : public Engine::Component {
public:
    enum class Kind { HardCurrency, Health, Booster };

    void Listen(Inject::Container& container, Kind kind) {
        _viewState = container.Resolve<ViewState>();
        switch (kind) {
            case Kind::HardCurrency:
                _connection = container.Resolve<HardCurrencyBonusCollectSignal>()->Subscribe(
                    [this](int amount, Purchasing::BaseFlyBonusView* flight) {
                        amounts.push_back(amount);
                        Catch(*flight);
                    });
                break;
            case Kind::Health:
                _connection = container.Resolve<HealthBonusCollectSignal>()->Subscribe(
                    [this](Purchasing::BaseFlyBonusView* flight) { Catch(*flight); });
                break;
            case Kind::Booster:
                _connection = container.Resolve<BoosterBonusCollectSignal>()->Subscribe(
                    [this](Purchasing::BaseFlyBonusView* flight) { Catch(*flight); });
                break;
        }
    }

    int caught = 0;
    int landed = 0;
    std::vector<int> amounts;

private:
    void Catch(Purchasing::BaseFlyBonusView& flight) {
        ++caught;
        flight.GetNode().SetParent(GetNode().Parent(), true);
        _viewState->Animate();
        Engine::Ref<FlightCatcher> self(this);
        flight.StartFly(&GetNode(), {}, [self, state = _viewState] {
            state->Release();
            if (self) ++self->landed;
        });
    }

    std::shared_ptr<ViewState> _viewState;
    Engine::Connection _connection;
};

class RewardScene : public WindowSceneFixture {
protected:
    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        container.BindInstance(std::shared_ptr<UI::LayoutLoader>(loader.get(), [](UI::LayoutLoader*) {}));
        Purchasing::FlyRewardsInstaller::InstallBindings(container, scene, *loader, "UI", "UI", "UI");
    }

    Engine::Node& UiRoot() { return *app->GetRuntime().Scenes().Find("/UI"); }

    // A panel at (x, y) from the screen's centre, in canvas units.
    FlightCatcher& AddCatcher(const std::string& name, FlightCatcher::Kind kind, float x, float y) {
        UI::RectTransform& rect = UI::RectTransform::CreateChild(UiRoot(), name);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta({90, 90});
        rect.SetAnchoredPosition({x, y});
        rect.GetNode().AddComponent<UI::Image>().SetColor(Render::Color::FromBytes(250, 200, 60));
        auto& catcher = rect.GetNode().AddComponent<FlightCatcher>();
        catcher.Listen(Scene(), kind);
        return catcher;
    }

    Purchasing::RewardWindow* Window() {
        Engine::Node* node = app->GetRuntime().Scenes().Find("/UI/WindowsManager/RewardWindow");
        return node != nullptr ? node->GetComponent<Purchasing::RewardWindow>() : nullptr;
    }

    // Every flight alive in the scene.
    std::vector<Purchasing::FlyObjectView*> Flights() {
        std::vector<Purchasing::FlyObjectView*> found;
        Collect(UiRoot(), found);
        return found;
    }

    void TapWindow() { Click("/UI/WindowsManager/RewardWindow"); }

    int AnimationCount() {
        // AnimatedNow hides the count; step it down and up to read it without changing it.
        int count = 0;
        ViewState& state = State();
        while (state.AnimatedNow() && count < 100) {
            state.Release();
            ++count;
        }
        for (int i = 0; i < count; ++i) state.Animate();
        return count;
    }

private:
    static void Collect(Engine::Node& node, std::vector<Purchasing::FlyObjectView*>& found) {
        if (auto* flight = node.GetComponent<Purchasing::FlyObjectView>()) found.push_back(flight);
        for (Engine::Node* child : node.Children()) Collect(*child, found);
    }
};

}  // namespace Tidewell::Testing
