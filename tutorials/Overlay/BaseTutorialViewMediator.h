#pragma once
// Runs one tutorial script at a time on the scene's overlay, bracketed: ViewState.TutorialInProgress and
// the mediator's own flag are set and TutorialStartedSignal fires before the script's first step; when it
// ends, TutorialFinishedSignal fires (the flags still set), then both flags fall.
// A tutorial completes once: when its script has ended, its name is recorded in Player.CompletedTutorials
// and the profile saved at once, so a finished one never returns; a run cut short (a crash, the scene
// unloading) records nothing and plays again next time its condition holds. A step naming an interactive
// element the scene lacks, or a script that lost its target mid-step (MarkTargetMissing), ends the run at
// once (logged, not recorded): a click on it could never come.
// However a run ends, the interface is released and the overlay hidden.
// The concrete mediators derive from it and keep their own INJECT_METHOD.
#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "core/Views/ViewState.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Waits.h"
#include "platform/inject/Container.h"
#include "tutorials/Overlay/ITutorialController.h"
#include "tutorials/Overlay/TutorialView.h"

namespace Tidewell::Tutorials {

template <class TSelf>
class BaseTutorialViewMediator : public Mediator<TutorialView, TSelf> {
public:
    using Script = ITutorialController<TutorialView>;

    std::shared_ptr<Tidewell::ViewState> ViewState;
    bool TutorialInProgress = false;

    void InjectFrom(Inject::Container& container) override {
        ViewState = container.Resolve<Tidewell::ViewState>();
        _tutorialStartedSignal = container.Resolve<TutorialStartedSignal>();
        _tutorialFinishedSignal = container.Resolve<TutorialFinishedSignal>();
        _completedPlayer = container.Resolve<Player>();
        _saveProfileSignal = container.Resolve<SavePlayerProfileSignal>();
        Mediator<TutorialView, TSelf>::InjectFrom(container);
    }

    // Starts the run and returns once the script has reached its first wait.
    void ApplyTutorial(std::shared_ptr<Script> script) { this->StartRoutine(ApplyTutorialRoutine(std::move(script))); }

    Engine::Routine ApplyTutorialRoutine(std::shared_ptr<Script> script) {
        ViewState->TutorialInProgress = true;
        TutorialInProgress = true;
        _viewRef = Engine::Ref<TutorialView>(this->View);
        this->View->ClearMissingTarget();
        _tutorialStartedSignal->Fire();

        auto run = std::make_shared<RunState>();
        const Engine::RoutineHandle handle = this->StartRoutine(RunScript(script, run));
        bool skipped = false;
        for (;;) {
            if (!this->View->MissingTarget().empty()) {
                Engine::Log::Warning("Tutorial {0} skipped: no element tagged {1}", std::string(script->TutorialName()),
                                     this->View->MissingTarget());
                if (!run->ended) this->StopRoutine(handle);
                skipped = true;
                break;
            }
            if (run->ended) break;
            co_await Engine::WaitFrame{};
        }
        if (run->completed && !skipped) RecordCompleted(script->TutorialName());
        else CleanUpView();

        _tutorialFinishedSignal->Fire();
        EndFlags();
    }

protected:
    using Base = BaseTutorialViewMediator;

    // A run still going when the mediator goes (the scene unloads) leaves nothing locked behind.
    void OnRemove() override {
        if (!TutorialInProgress) return;
        CleanUpView();
        EndFlags();
    }

private:
    struct RunState {
        bool ended = false;
        bool completed = false;
    };

    Engine::Routine RunScript(std::shared_ptr<Script> script, std::shared_ptr<RunState> run) {
        try {
            co_await script->Execute(*this->View);
            run->completed = true;
        } catch (const std::exception& error) {
            Engine::Log::Error("Tutorial {0} failed: {1}", std::string(script->TutorialName()), error.what());
        }
        run->ended = true;
    }

    void RecordCompleted(std::string_view name) {
        CleanUpView();
        if (name.empty()) return;
        auto& completed = _completedPlayer->CompletedTutorials;
        if (std::find(completed.begin(), completed.end(), name) == completed.end()) completed.emplace_back(name);
        _saveProfileSignal->Fire();
    }

    // The overlay as no tutorial left it: unlocked, its step hidden and the lifted elements back.
    void CleanUpView() {
        TutorialView* view = _viewRef.Get();
        if (view == nullptr) return;
        if (view->Locked()) view->ReleaseUI();
        view->HideTutorial();
    }

    void EndFlags() {
        TutorialInProgress = false;
        if (ViewState) ViewState->TutorialInProgress = false;
    }

    std::shared_ptr<TutorialStartedSignal> _tutorialStartedSignal;
    std::shared_ptr<TutorialFinishedSignal> _tutorialFinishedSignal;
    std::shared_ptr<Player> _completedPlayer;
    std::shared_ptr<SavePlayerProfileSignal> _saveProfileSignal;
    Engine::Ref<TutorialView> _viewRef;
};

}  // namespace Tidewell::Tutorials
