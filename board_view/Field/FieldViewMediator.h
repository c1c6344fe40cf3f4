#pragma once
// The seam between the board's rules and the field view: when it registers it subscribes the field view's
// handlers (or small relays of its own) to the board's 41 view signals, in a fixed order, relays the field
// view's cell toggles to ToggleSlotSignal, and builds the board's views from Game.Field (which raises the
// board's input lock once; GameStartedSignal lowers it again). Its subscriptions end when it is removed,
// so nothing reaches the view after that. The only model state it touches is the input lock of Game: the
// praise step at a move's end gives back the move's lock, never below zero, and asks for the next main
// iteration.
#include "board_view/Field/FieldView.h"
#include "core/Settings/GameSettings.h"
#include "core/Views/Mediator.h"
#include "platform/inject/Container.h"

#include <memory>

namespace Tidewell::Game {

class Game;
class RequestGameIterationSignal;
class FieldShownSignal;
class ElementsShownSignal;
class DecoratorsShownSignal;
class HintsShownSignal;

class FieldViewMediator : public Mediator<FieldView, FieldViewMediator> {
public:
    // How many board signals the mediator answers.
    static constexpr int SignalCount = 41;

    // Every signal it subscribes or fires must be declared in the scene's container.
    INJECT_METHOD(Inject::Container& container);

    void ToggleSlot(Render::Vector2Int cell, SlotInteractionType interaction);
    void OnDebugSlotToggle(Render::Vector2Int cell);

    // How many signal subscriptions it holds (0 before it registers and after it is removed).
    std::size_t Subscriptions() const { return _subscribed; }

protected:
    void OnRegister() override;
    void OnRemove() override;

private:
    void OnShowHypeMessage();
    void ReleaseAfterMove();

    Inject::Container* _container = nullptr;
    std::shared_ptr<Game> _game;
    std::shared_ptr<GameSettings> _settings;
    std::shared_ptr<ToggleSlotSignal> _toggleSlot;
    std::shared_ptr<DebugRemoveElementSignal> _debugRemoveElement;
    std::shared_ptr<RequestGameIterationSignal> _requestGameIteration;
    std::shared_ptr<FieldShownSignal> _fieldShown;
    std::shared_ptr<ElementsShownSignal> _elementsShown;
    std::shared_ptr<DecoratorsShownSignal> _decoratorsShown;
    std::shared_ptr<HintsShownSignal> _hintsShown;
    std::size_t _subscribed = 0;
};

}  // namespace Tidewell::Game
