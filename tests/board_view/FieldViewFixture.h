#pragma once
// A board-showing scene in small: the board view factories and the game scene's popup factories bound in a
// scene container that declares the board's view signals, and the field view with its mediator made from
// config/Layouts/Board/FieldView once the test has laid out its board (Show()).
#include "board/BoardSignals.h"
#include "board/GameSignals.h"
#include "board_view/Field/FieldView.h"
#include "board_view/Field/FieldViewMediator.h"
#include "level/Scene/PanelViewsInstaller.h"
#include "platform/inject/Injectable.h"
#include "tests/board_view/BoardFactoriesFixture.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tidewell::Game::Testing {

class FieldViews : public BoardFactories {
public:
    explicit FieldViews(Render::Vector2Int size = {8, 8}) : BoardFactories(size) {
        PanelViewsInstaller::InstallBindings(container, ui.Root().GetScene(), ui.Loader());
        Declare<ElementReplaceSignal, ElementFallingSignal, ElementEmitSignal, FigureRemovingSignal,
                MatchRemovingSignal, GameFinishingSignal, ElementRemovingSignal, ElementSpawnSignal,
                FloorRemovingSignal, FloorSpawnSignal, ElementsSwappingSignal, BombElementRemovingSignal,
                BombElementDisappearingSignal, PoliceElementRemovingSignal, JokerElementRemovingSignal,
                BoosterApplySignal, ElementRecolorSignal, ElementRedirectSignal, StopFallingSignal, HideElementSignal,
                PointsAccruedSignal, CollectResourceSignal, FreePadSignal, ElementTouchedSignal, ShowHypeMessageSignal,
                NoMovesSignal, StartBrakingSignal, StopBrakingSignal, MatchVelocitySignal, StartDisappearingSignal,
                SwitchBlockElementSignal, ElementTrapSignal, SwitchTrappedElementSignal, RemoveMarkSignal,
                ShowFieldSignal, ShowElementsSignal, ShowDecoratorsSignal, ShowHintsSignal, GameStartedSignal,
                TaskCollectAllSignal, ChestsSwitchFinishSignal>();
        Declare<ToggleSlotSignal, DebugRemoveElementSignal, RequestGameIterationSignal, FieldShownSignal,
                ElementsShownSignal, DecoratorsShownSignal, HintsShownSignal>();
        settings->HypePoints = {300, 500, 800, 1200};
    }

    // Starts the container and makes the field view; the mediator builds the board on the next frame.
    FieldView& Show() {
        container.Start();
        UI::LayoutResult made = ui.Loader().Instantiate("Layouts/Board/FieldView", ui.Root().GetScene());
        EXPECT_TRUE(made.Ok()) << made.Error();
        Inject::InjectNode(container, *made.Root());
        fieldView = made.RootComponent<FieldView>();
        mediator = made.Root()->GetComponent<FieldViewMediator>();
        Step();
        return *fieldView;
    }

    template <class S>
    std::shared_ptr<S> Signal() {
        return container.Resolve<S>();
    }

    // Steps frames until `done` holds, at most `limit` seconds; the seconds it took.
    double Until(const std::function<bool()>& done, double limit = 5) {
        const double start = Engine::Time::TimeSinceStart();
        while (!done() && Engine::Time::TimeSinceStart() - start < limit) Step();
        return Engine::Time::TimeSinceStart() - start;
    }

    FieldView* fieldView = nullptr;
    FieldViewMediator* mediator = nullptr;
    // Listeners a test keeps for as long as the world lives.
    std::vector<std::shared_ptr<Engine::Connection>> keep;

private:
    template <class... S>
    void Declare() {
        (container.DeclareSignal<S>(), ...);
    }
};

}  // namespace Tidewell::Game::Testing
