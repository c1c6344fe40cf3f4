/*
 * Joins the board's signals to the field view and the view's pointer events back to signals.
 * Construct resolves the game, its settings and the signals fired from here; OnRegister then
 * subscribes the handlers and has the view build the board. A handler passes its arguments on to
 * the view, along with the completion where the signal carries one, so the board hears back when
 * the view's work is over. The end of a move takes a longer path: a message may be shown first,
 * then the input lock is released and the next game iteration requested.
 */
#include "board_view/Field/FieldViewMediator.h"

#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/GameSignals.h"
#include "platform/ui/ComponentRegistry.h"

#include <utility>

namespace Tidewell::Game {

namespace {

// Nothing reads this object. It exists for its constructor, which runs during static
// initialization, so removing it as unused would drop the registration.
const UI::ComponentRegistration<FieldViewMediator> registration;

}  // namespace

// Must run before OnRegister, which uses the container and the game stored here. The container is
// kept as a plain pointer, so it has to stay alive until OnRegister has resolved the signals it
// listens to.
void FieldViewMediator::Construct(Inject::Container& container) {
    _container = &container;
    _game = container.Resolve<Game>();
    _settings = container.Resolve<GameSettings>();
    _toggleSlot = container.Resolve<ToggleSlotSignal>();
    _debugRemoveElement = container.Resolve<DebugRemoveElementSignal>();
    _requestGameIteration = container.Resolve<RequestGameIterationSignal>();
    _fieldShown = container.Resolve<FieldShownSignal>();
    _elementsShown = container.Resolve<ElementsShownSignal>();
    _decoratorsShown = container.Resolve<DecoratorsShownSignal>();
    _hintsShown = container.Resolve<HintsShownSignal>();
}

// The handlers hold the view by reference and the mediator by plain pointer, so the connections
// must end before either of them goes.
void FieldViewMediator::OnRegister() {
    FieldView& view = *View;
    Inject::Container& c = *_container;
    // The empty type_identity argument is only there to name the signal. TSignal is deduced from
    // it and not from the handler, which lets a plain lambda convert to that signal's Callback
    // type.
    const auto on = [this, &c]<class TSignal>(std::type_identity<TSignal>, typename TSignal::Callback handler) {
        _connections.Add(c.Resolve<TSignal>()->Subscribe(std::move(handler)));
        // Counts the signal subscriptions only; the two view events connected at the end of
        // OnRegister are not included.
        ++_subscribed;
    };
    // In this order, so that listeners of one signal keep their order with the commands bound to it.
    on(std::type_identity<ElementReplaceSignal>{},
       [&view](const ElementPtr& e, const ElementPtr& r, const Action& done) { view.ReplaceElement(e, r, done); });
    on(std::type_identity<ElementFallingSignal>{},
       [&view](const ElementPtr& e, const Action& done) { view.FallElement(e, done); });
    on(std::type_identity<ElementEmitSignal>{},
       [&view](const ElementPtr& e, bool silent, const Action& done) { view.EmitElement(e, silent, done); });
    on(std::type_identity<FigureRemovingSignal>{},
       [&view](const std::vector<std::shared_ptr<Chip>>& chips, const ElementPtr& bonus, const ElementPtr& removing,
               const Action& done) { view.RemoveFigure(chips, bonus, removing, done); });
    on(std::type_identity<MatchRemovingSignal>{},
       [&view](const std::vector<ElementPtr>& elements, const SlotPtr& slot) { view.RemoveMatch(elements, slot); });
    on(std::type_identity<GameFinishingSignal>{},
       [&view](bool win, const std::function<void()>& done) { view.ShowGameFinishingAnimation(win, done); });
    on(std::type_identity<ElementRemovingSignal>{},
       [&view](const ElementPtr& e, bool ignore, const RemoveElementOptions& options, const Action& done) {
           view.RemoveElement(e, ignore, options, done);
       });
    // The view's callback brings the new view, or null if it went early, while the signal's
    // completion takes nothing. The wrapper drops the pointer, so the board is answered in both
    // cases, and an empty completion is skipped. It is captured by copy because the reference need
    // not outlive this call.
    on(std::type_identity<ElementSpawnSignal>{}, [&view](const ElementPtr& e, bool withAnimations, const Action& done) {
        view.SpawnElement(e, withAnimations, [done](BaseElementView*) {
            if (done) done();
        });
    });
    on(std::type_identity<FloorRemovingSignal>{},
       [&view](const std::shared_ptr<IFloor>& floor, const Action& done) { view.RemoveFloor(floor, done); });
    // This signal has no completion, so the board is not told when the floor's animation ends.
    on(std::type_identity<FloorSpawnSignal>{},
       [&view](const std::shared_ptr<IFloor>& floor) { view.SpawnFloor(floor, true); });
    on(std::type_identity<ElementsSwappingSignal>{},
       [&view](const std::vector<ElementPtr>& elements, bool isBack, const Action& done) {
           view.SwapElements(elements, isBack, done);
       });
    on(std::type_identity<BombElementRemovingSignal>{},
       [&view](const std::shared_ptr<Bomb>& bomb, const std::vector<Render::Vector2Int>& slots,
               const std::function<void(int)>& onWave,
               const Action& done) { view.RemoveBombElement(bomb, slots, onWave, done); });
    on(std::type_identity<BombElementDisappearingSignal>{},
       [&view](const std::shared_ptr<Bomb>& bomb, const Action& done) { view.DisappearBombElement(bomb, done); });
    on(std::type_identity<PoliceElementRemovingSignal>{},
       [&view](const std::shared_ptr<Police>& police, Render::Vector2 end, const std::function<void(int)>& onWave,
               const Action& done) { view.RemovePoliceElement(police, end, onWave, done); });
    on(std::type_identity<JokerElementRemovingSignal>{},
       [&view](const std::shared_ptr<Joker>& joker, const std::optional<ElementColor>& color, bool ignore,
               const Action& done) { view.RemoveJokerElement(joker, color, ignore, done); });
    // Two completions of the same type travel side by side: the first for the booster's effect,
    // the second for its animation. Swapping them would still compile.
    on(std::type_identity<BoosterApplySignal>{},
       [&view](BoosterType type, const SlotPtr& slot, const Action& done, const Action& animationDone) {
           view.ApplyBooster(type, slot, done, animationDone);
       });
    // The old piece comes first and its replacement second; both have the same type, so the
    // compiler would not catch a swap.
    on(std::type_identity<ElementRecolorSignal>{},
       [&view](const ElementPtr& e, const ElementPtr& fresh, const Action& done) {
           view.RecolorElement(e, fresh, done);
       });
    on(std::type_identity<ElementRedirectSignal>{},
       [&view](const ElementPtr& e, ElementDirection direction) { view.RedirectElement(e, direction); });
    on(std::type_identity<StopFallingSignal>{},
       [&view](const ElementPtr& e, const Action& done) { view.StopFallElement(e, done); });
    on(std::type_identity<HideElementSignal>{}, [&view](const ElementPtr& e) { view.HideElement(e); });
    on(std::type_identity<PointsAccruedSignal>{},
       [&view](int points, const SlotPtr& slot, const std::optional<ElementColor>& color) {
           view.ShowPoints(points, slot, color);
       });
    on(std::type_identity<CollectResourceSignal>{},
       [&view](const std::string& amount, const SlotPtr& slot) { view.ShowCollectedResource(amount, slot); });
    on(std::type_identity<FreePadSignal>{}, [&view](const std::shared_ptr<IFloor>& floor) { view.FreePad(floor); });
    on(std::type_identity<ElementTouchedSignal>{}, [&view](const ElementPtr& e) { view.TouchElement(e); });
    // Goes through the mediator and not straight to the view, because the choice needs the
    // settings and the points of the move.
    on(std::type_identity<ShowHypeMessageSignal>{}, [this] { OnShowHypeMessage(); });
    on(std::type_identity<NoMovesSignal>{}, [&view] { view.ShowNoMoves(); });
    on(std::type_identity<StartBrakingSignal>{},
       [&view](const ElementPtr& e, int distance) { view.BrakeElement(e, distance); });
    // The end of braking is shown as the piece speeding up again.
    on(std::type_identity<StopBrakingSignal>{}, [&view](const ElementPtr& e) { view.AccelerateElement(e); });
    on(std::type_identity<MatchVelocitySignal>{},
       [&view](const ElementPtr& leading, const ElementPtr& following) { view.MatchVelocity(leading, following); });
    on(std::type_identity<StartDisappearingSignal>{}, [&view](const ElementPtr& e) { view.DisappearElement(e); });
    on(std::type_identity<SwitchBlockElementSignal>{}, [&view](const ElementPtr& e) { view.SwitchBlockElement(e); });
    on(std::type_identity<ElementTrapSignal>{},
       [&view](const ElementPtr& e, const std::shared_ptr<IDecorator>& d) { view.TrapElement(e, d); });
    on(std::type_identity<SwitchTrappedElementSignal>{},
       [&view](const ElementPtr& e, const std::shared_ptr<IDecorator>& d) { view.SwitchTrapedElement(e, d); });
    on(std::type_identity<RemoveMarkSignal>{}, [&view](const ElementPtr& e) { view.RemoveMark(e); });
    // The completion keeps its own copy of the signal's pointer and not the mediator, so it can
    // still fire if the mediator has gone by then.
    on(std::type_identity<ShowFieldSignal>{},
       [this, &view] { view.ShowField([shown = _fieldShown] { shown->Fire(); }); });
    // ShowElements gives back a routine, which the view itself has to start; ShowField above is a
    // plain call. The decorators and hints below work in the same way.
    on(std::type_identity<ShowElementsSignal>{},
       [this, &view] { view.StartRoutine(view.ShowElements([shown = _elementsShown] { shown->Fire(); })); });
    on(std::type_identity<ShowDecoratorsSignal>{},
       [this, &view] { view.StartRoutine(view.ShowDecorators([shown = _decoratorsShown] { shown->Fire(); })); });
    on(std::type_identity<ShowHintsSignal>{},
       [this, &view] { view.StartRoutine(view.ShowHints([shown = _hintsShown] { shown->Fire(); })); });
    // Gives back the input lock raised when the board was initialized, so it relies on that lock
    // still being held when the game starts.
    on(std::type_identity<GameStartedSignal>{}, [this] { _game->ReleaseUI(); });
    // Only the slots are used. This listener does not call the signal's completion, so nothing may
    // wait for it to do so.
    on(std::type_identity<TaskCollectAllSignal>{},
       [&view](const std::shared_ptr<ITask>&, const std::vector<std::shared_ptr<INode>>&,
               const std::vector<SlotPtr>& slots, const Action&) { view.UpdateTraps(slots); });
    on(std::type_identity<ChestsSwitchFinishSignal>{}, [&view] { view.SwitchChests(); });

    _connections.Add(view.SlotToggle.Add(this, &FieldViewMediator::ToggleSlot));
    _connections.Add(view.DebugSlotToggle.Add(this, &FieldViewMediator::OnDebugSlotToggle));
    // Comes last so that a signal or toggle raised while the board is being built already finds
    // its handler.
    view.Initialize(_game->Field);
}

void FieldViewMediator::OnRemove() {
    // The subscriptions ended with _connections, just before this.
    _subscribed = 0;
}

// The cell needs no check here, since the view never sends one that is off the board.
void FieldViewMediator::ToggleSlot(Render::Vector2Int cell, SlotInteractionType interaction) {
    _toggleSlot->Fire(cell, interaction);
}

void FieldViewMediator::OnDebugSlotToggle(Render::Vector2Int cell) { _debugRemoveElement->Fire(cell); }

// Shows the message only when the move's points are above the first threshold; later entries are
// not looked at. With a first entry of 300, a move of 300 points releases at once and one of 301
// shows the message. The test for an empty list must stay in front, as front() on an empty vector
// is undefined.
void FieldViewMediator::OnShowHypeMessage() {
    const bool praise = !_settings->HypePoints.empty() && _game->MovePoints > _settings->HypePoints.front();
    if (!praise) {
        ReleaseAfterMove();
        return;
    }
    // The message can outlast the mediator, so the callback holds a Ref and not this. If the
    // mediator is destroyed or unregistered by then, the callback does nothing.
    Engine::Ref<FieldViewMediator> self(this);
    View->ShowHypeMessage([self] {
        if (FieldViewMediator* mediator = self.Get(); mediator != nullptr && !mediator->Unregistered)
            mediator->ReleaseAfterMove();
    });
}

// Both outcomes of the hype check end here. With no lock held the release is skipped, but the
// iteration is still requested, so the game goes on either way. The release comes first so that
// listeners of the request run after this lock has been given back.
void FieldViewMediator::ReleaseAfterMove() {
    if (_game->UILockCount() > 0) _game->ReleaseUI();
    _requestGameIteration->Fire();
}

}  // namespace Tidewell::Game
