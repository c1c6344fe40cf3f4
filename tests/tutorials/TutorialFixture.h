#pragma once
// The real lobby with its tutorial overlay, two of its elements tagged as the lobby tutorials tag them, and
// a test script that the lobby's runner starts on an appearance while the test arms it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/RoutineRunner/WaitForEvent.h"
#include "core/Tutorials/TutorialOptions.h"
#include "platform/ui/EventSystem.h"
#include "tests/lobby/ScreenPanelFixture.h"
#include "tutorials/Overlay/ITutorialController.h"
#include "tutorials/Overlay/LobbyTutorialViewMediator.h"
#include "tutorials/Overlay/TutorialView.h"

namespace Tidewell::Testing {

// Two steps: a narrator step closed by its confirm button, then the play button lifted and pointed at,
// closed by a click on it. A missing tag in the second step stands for a renamed element.
class TwoStepScript final : public Tutorials::ITutorialController<Tutorials::TutorialView> {
public:
    static constexpr const char* Name = "TestTwoStepTutorial";
    static inline bool Armed = false;
    static inline int Runs = 0;
    static inline int StepsDone = 0;
    static inline std::string SecondTarget = "PlayButton";

    Engine::Routine Execute(Tutorials::TutorialView& view) override {
        ++Runs;
        view.LockUI();
        TutorialOptions first;
        first.Blackout = true;
        first.Narrator = NarratorData{"Welcome", {0.5f, 0.6f}, "OK", ""};
        view.ShowTutorial(first);
        {
            RoutineRunner::WaitForEvent confirm(view.ConfirmButtonClicked);
            co_await confirm;
        }
        view.HideTutorial();
        ++StepsDone;
        TutorialOptions second;
        second.Blackout = true;
        second.ElementPointer = ElementPointerData{PointerOrientation::Top, SecondTarget};
        second.PulledElements = std::vector<PulledElementData>{{SecondTarget, true}};
        view.ShowTutorial(second);
        {
            RoutineRunner::WaitForEvent backdrop(view.BackdropClicked);
            RoutineRunner::WaitForEvent target([](std::function<void()> handler) {
                Engine::Node* node = Engine::Runtime::Current()->Scenes().FindWithTag("PlayButton");
                return node->GetComponent<UI::Button>()->OnClick().AddListener(std::move(handler));
            });
            co_await target;
        }
        view.HideTutorial();
        ++StepsDone;
        view.ReleaseUI();
    }
    std::string_view TutorialName() const override { return Name; }

    static void Reset() {
        Armed = false;
        Runs = 0;
        StepsDone = 0;
        SecondTarget = "PlayButton";
    }
};

class TutorialFixture : public ScreenPanelFixture {
protected:
    static constexpr const char* PlayButton = "/UI/MovesPanelView/RegionMap/PlayButtonView";
    static constexpr const char* HealthPanel = "/UI/HealthPanelView";
    static constexpr const char* Overlay = "/UI/TutorialView";
    static constexpr const char* Backdrop = "/UI/TutorialView/Backdrop";

    void SetUp() override {
        ScreenPanelFixture::SetUp();
        TwoStepScript::Reset();
    }
    void TearDown() override {
        TwoStepScript::Reset();
        ScreenPanelFixture::TearDown();
    }

    // Enters the lobby and tags its play button and lives panel.
    void EnterTagged() {
        Enter();
        Tag();
    }
    void Tag() {
        Find(PlayButton)->SetTag("PlayButton");
        Find(HealthPanel)->SetTag("HealthPanel");
    }

    Tutorials::TutorialView& View() { return *Find(Overlay)->GetComponent<Tutorials::TutorialView>(); }
    Tutorials::LobbyTutorialViewMediator& Runner() {
        return *Find(Overlay)->GetComponent<Tutorials::LobbyTutorialViewMediator>();
    }
    // The node answering a press at the element's centre.
    Engine::Node* HitAt(const std::string& path) {
        auto point = app->Events().ScreenPointOf(path);
        if (!point) return nullptr;
        auto hit = app->Events().Raycast(*point);
        return hit ? hit->Node() : nullptr;
    }
    bool Under(Engine::Node* node, const std::string& path) {
        Engine::Node* root = Find(path);
        return node != nullptr && root != nullptr && (node == root || node->IsChildOf(*root));
    }
    bool Completed(const std::string& name) {
        const auto& done = player->CompletedTutorials;
        return std::find(done.begin(), done.end(), name) != done.end();
    }
};

}  // namespace Tidewell::Testing
