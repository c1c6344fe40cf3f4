#pragma once
// A lobby-like scene for the event reward window: the reward scene's windows, flights and catchers, the
// cascading award's progress plate standing on the screen, and a cascading-award event whose ladder the
// test sets.
#include <memory>
#include <optional>
#include <vector>

#include "core/Settings/ApplicationSettings.h"
#include "events/CascadingAwardEvent.h"
#include "events/ICascadingAwardProgress.h"
#include "events/Views/CascadingAward/CascadeProgressView.h"
#include "events/Views/Common/EventRewardWindow.h"
#include "platform/inject/Injectable.h"
#include "tests/commerce/RewardSceneFixture.h"

namespace Tidewell::Testing {

// Computes nothing: the overrides return the public fields, so a test has to keep prev, current,
// max and the stage consistent itself. An empty reward means none is due.
class CascadeStandIn : public Events::CascadingAwardEvent, public Events::ICascadingAwardProgress {
public:
    int Resource() const override { return resource; }
    int PrevElementCount() const override { return prev; }
    int CurrentElementCount() const override { return current; }
    int MaxEementCount() const override { return max; }
    Events::CascadingAwardStage GetCurrentStageInfo() const override { return stage; }
    std::optional<Events::EventReward> GetEventReward() override { return reward; }

    int resource = 2;
    int prev = 0;
    int current = 0;
    int max = 10;
    Events::CascadingAwardStage stage;
    std::optional<Events::EventReward> reward;
};

// Takes the type first, while the record itself starts with the count.
inline Events::CascadingAward Award(const char* type, int count) { return {count, type}; }

class EventRewardScene : public RewardScene {
protected:
    static constexpr const char* WindowPath = "/UI/WindowsManager/EventRewardWindow";

    void SetUp() override {
        // Filled before the base set-up, so that whatever it builds finds the values in place.
        settings.RewardValuePoints = {3, 100, 6000, 10000, 8000};
        settings.RewardValueSkins = {10000, 25000, 50000, 100000};
        RewardScene::SetUp();
    }

    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        RewardScene::InstallScene(container, scene);
        // The settings are a member of the fixture, so the shared pointer gets a deleter that does
        // nothing; the default one would delete memory it does not own.
        container.BindInstance(std::shared_ptr<ApplicationSettings>(&settings, [](ApplicationSettings*) {}));
    }

    // The progress plate at the top of the screen, filled from the event's current stage.
    Events::CascadeProgressView& AddPlate() {
        UI::LayoutResult made = loader->Instantiate("Layouts/Events/CascadeProgressView", UiRoot());
        EXPECT_TRUE(made) << made.Error();
        Inject::InjectNode(Scene(), *made.Root());
        app->GetRuntime().RunFrames(1);
        auto* plate = made.Root()->GetComponent<Events::CascadeProgressView>();
        plate->InitializeByMediator(settings.RewardValuePoints, settings.RewardValueSkins);
        plate->UpdateIcon(event.resource);
        // Shows the count before the level, prev and not current. Set the event's fields before
        // calling AddPlate, as they are read here once.
        plate->UpdateStageProgress(event.prev, event.max, event.stage.Awards, true);
        return *plate;
    }

    std::shared_ptr<Events::EventRewardWindowOptions> Options(Events::CascadeProgressView& plate) {
        auto options = std::make_shared<Events::EventRewardWindowOptions>();
        // The options hold plain addresses of the event and of parts of the plate, and the
        // callbacks hold the fixture; all of them must outlive the window.
        options->GameEvent = &event;
        options->RewardObject = &plate.RewardObject();
        options->ProgressObject = &plate.ProgressObject();
        options->OnSubmit = [this] { ++submits; };
        options->OnComplete = [this] { ++completes; };
        return options;
    }

    Events::EventRewardWindow* EventWindow() {
        Engine::Node* node = app->GetRuntime().Scenes().Find(WindowPath);
        // Null both when the window is not in the scene and when its node lacks the component.
        return node != nullptr ? node->GetComponent<Events::EventRewardWindow>() : nullptr;
    }
    void TapEventWindow() { Click(WindowPath); }

    ApplicationSettings settings;
    CascadeStandIn event;
    int submits = 0;
    int completes = 0;
};

}  // namespace Tidewell::Testing
