#pragma once
// The on-screen board of a level. Initialize builds a view for every slot feature and every piece of the
// board (emitters, turns, water, traps, routes, exits, pieces, floors) from the scene's view factories and
// keeps registries from the model's pieces and cells to their views; the handlers below turn the board's
// signals (through FieldViewMediator) into the views' animations and answer each completion once the
// visible work is over. A removal's answer comes after the piece has left its registry.
// It also turns the pointer into cell toggles: a press and a release on the cell under the pointer, and at
// most one swipe per press, aimed at the pressed cell's neighbour in the drag's direction (the pressed cell
// itself for a diagonal drag). A cell off the board is never sent: a press or a swipe there is dropped, and a
// release there counts on the nearest cell of the board, so a press is always ended.
// It gives the board's layout to the rules (IBoardLayout) and a chip's view for its mark (IChipMarkViews).
// A board of no cells builds nothing (logged once); the lock on the board's input is still raised.
// Settings (layout data): _fieldWrapper (slides in at level start; cells are placed from it),
// _fieldContainer (parent of every piece and feature view, at the wrapper's origin), _fieldOffset,
// _fieldBackgroundView, _fieldGlowView, _commonOilView, _commonRouteView.
#include "board/BoardSignals.h"
#include "board/Elements/Base/ElementColor.h"
#include "board/Elements/Base/ElementDirection.h"
#include "board/Elements/Base/IDecorator.h"
#include "board/Elements/Base/IElement.h"
#include "board/Elements/Base/IFloor.h"
#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Elements/Pieces/Police.h"
#include "board/Obstacles/IChipMarkViews.h"
#include "board/RemoveElementOptions.h"
#include "board/Slot.h"
#include "board/Turn/BoardLayout.h"
#include "board_view/BaseElementView.h"
#include "board_view/Factories/FloorViewFactory.h"
#include "board_view/Features/EmitterView.h"
#include "board_view/Features/SlotFeatureViews.h"
#include "board_view/Field/ObstacleView.h"
#include "board_view/Floors/BaseFloorView.h"
#include "board_view/Messages/HypeMessageView.h"
#include "board_view/Messages/PointsView.h"
#include "board_view/Messages/PopupMessageView.h"
#include "board_view/Overlays/CommonOilView.h"
#include "board_view/Overlays/CommonRouteView.h"
#include "board_view/Overlays/RouteView.h"
#include "board_view/Pieces/SeagullView.h"
#include "board_view/Tiles/FieldOutlineViews.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Game/BoosterType.h"
#include "core/Views/View.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/render/Vector2.h"
#include "platform/render/Vector2Int.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/JsonCodecs.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Physics {
class BoxCollider2D;
}

namespace Tidewell::Localization {
class LocalizationService;
}

namespace Tidewell::Game {

class Game;

// Model objects to their views, in the order they were registered (the reveal walks it in that order).
template <class TKey, class TView>
class BoardViewRegistry {
public:
    using Entry = std::pair<std::shared_ptr<TKey>, Engine::Ref<TView>>;

    // Replaces the entry of a key already there, in its place.
    void Set(const std::shared_ptr<TKey>& key, TView& view) {
        for (Entry& entry : _entries) {
            if (entry.first == key) {
                entry.second = Engine::Ref<TView>(&view);
                return;
            }
        }
        _entries.emplace_back(key, Engine::Ref<TView>(&view));
    }
    // Null when missing or when its view is gone.
    TView* Get(const TKey* key) const {
        for (const Entry& entry : _entries) {
            if (entry.first.get() == key) return entry.second.Get();
        }
        return nullptr;
    }
    bool Remove(const TKey* key) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->first.get() == key) {
                _entries.erase(it);
                return true;
            }
        }
        return false;
    }
    void Clear() { _entries.clear(); }
    std::size_t Count() const { return _entries.size(); }
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

class FieldView : public View,
                  public Inject::Injectable<FieldView>,
                  public IBoardLayout,
                  public IChipMarkViews,
                  public UI::IPointerDownHandler,
                  public UI::IPointerUpHandler,
                  public UI::IDragHandler,
                  public UI::IDropHandler {
public:
    static constexpr const char* AppearGameFieldSoundId = "appear_gamefield";
    static constexpr const char* HintSoundlId = "goals_indicate";
    static constexpr const char* CollectAllSoundId = "goals_complete";
    static constexpr const char* CompletedJingleSoundId = "all_tasks_completed_jingle";
    static constexpr const char* NoMovesSoundId = "resuffle_nomoves_alarm";
    static constexpr const char* MatchSoundId = "match_sound";
    static constexpr const char* SwapSoundId = "chips_swipe";
    static constexpr const char* WrongSwapSoundId = "chips_to_wrong_will_unswipe";
    static constexpr float DiagonalBand = 0.1F;
    // The collision layer of the board's collider: the pointer reaches the board through it, and the tutorial
    // overlay lets touches over it through.
    static constexpr int GameFieldLayer = 8;
    static constexpr const char* GameFieldLayerName = "GameField";

    JSON_FIELDS(_fieldWrapper, _fieldContainer, _fieldOffset, _fieldBackgroundView, _fieldGlowView, _commonOilView,
                _commonRouteView)

    INJECT_METHOD(
        std::shared_ptr<Game> game, std::shared_ptr<BaseElementView::Factory> elementViewFactory,
        std::shared_ptr<FloorViewFactory> floorViewFactory, std::shared_ptr<EmitterView::Factory> emitterViewFactory,
        std::shared_ptr<ObstacleView::Factory> obstacleViewFactory, std::shared_ptr<TurnView::Factory> turnViewFactory,
        std::shared_ptr<RouteView::Factory> routeViewFactory, std::shared_ptr<TrapView::Factory> trapViewFactory,
        std::shared_ptr<ExitView::Factory> exitViewFactory, std::shared_ptr<SeagullView::Factory> seagullViewFactory,
        std::shared_ptr<PointsView::Factory> pointsViewFactory,
        std::shared_ptr<HypeMessageView::Factory> hypeMessageViewFactory,
        std::shared_ptr<PopupMessageView::EnglishNoMovesFactory> noMovesENPopupMessageViewFactory,
        std::shared_ptr<PopupMessageView::RussianNoMovesFactory> noMovesRUPopupMessageViewFactory,
        Inject::Optional<Audio::IAudioPlayer> audioPlayer, Inject::Optional<Engine::Resources> resources,
        Inject::Optional<Localization::LocalizationService> localizationService);

    // The cell, and how it was touched.
    Engine::Event<Render::Vector2Int, SlotInteractionType> SlotToggle;
    // Declared for a debug removal; never raised here.
    Engine::Event<Render::Vector2Int> DebugSlotToggle;

    // --- Set-up and registries ---------------------------------------------------------------------
    void Initialize(const std::shared_ptr<SlotMatrix>& field);
    Render::Vector2 GridToWorldPosition(Render::Vector2Int position) const override;
    IChipMarkView* GetChipView(const std::shared_ptr<IElement>& chip) override;

    // Null when missing, or, asked to throw, "Unknown element", "Unknown floor element", "Unknown water element".
    BaseElementView* GetElementView(const IElement* element, bool throwIfMissing) const;
    BaseFloorView* GetFloorView(const IFloor* floor, bool throwIfMissing) const;
    ObstacleView* GetWaterView(const Slot* slot, bool throwIfMissing) const;
    TrapView* GetTrapView(const Slot* slot) const { return _trapSlotsViewRegistry.Get(slot); }
    RouteView* GetRouteView(const Slot* slot) const { return _routeSlotsViewRegistry.Get(slot); }

    BaseElementView& SpawnElement(const std::shared_ptr<IElement>& element, bool withAnimation);
    BaseFloorView& SpawnFloor(const std::shared_ptr<IFloor>& floor, bool withAnimation);
    void PositionElement(const IElement& element, BaseElementView& elementView) const;
    void PositionFloor(const IFloor& floor, BaseFloorView& floorView) const;
    void UpdateElementLayerOffset(const IElement& element);
    static void UpdateElementLayerOffset(const IElement& element, BaseElementView& elementView);
    static bool ShouldAnimateReveal(const IElement& element) { return element.AnimatedReveal(); }
    static bool ShouldAnimateReveal(const IFloor& /*floor*/) { return false; }
    static ElementDirection DetectOpositeElementDirection(ElementDirection direction);
    void UpdateRoutesOrder();
    Render::Vector2Int GetLocalFieldPosition(Render::Vector2 screenPosition) const;

    // --- Input ---------------------------------------------------------------------------------------
    void OnPointerDown(UI::PointerEventData& eventData) override;
    void OnPointerUp(UI::PointerEventData& eventData) override;
    void OnDrop(UI::PointerEventData& eventData) override;
    void OnDrag(UI::PointerEventData& eventData) override;
    // The drag distance in pixels a swipe needs: the scene's event system's, or its default without one.
    float DragThreshold() const;
    void SetDragThreshold(std::optional<float> pixels) { _dragThreshold = pixels; }

    // --- Piece handlers ------------------------------------------------------------------------------
    // `onComplete` gets the new view, or null when it went before its spawn step ended.
    void SpawnElement(const std::shared_ptr<IElement>& element, bool withNestedAnimation,
                      std::function<void(BaseElementView*)> onComplete);
    void ReplaceElement(const std::shared_ptr<IElement>& element, const std::shared_ptr<IElement>& replacementElement,
                        Action onComplete);
    void RecolorElement(const std::shared_ptr<IElement>& element, const std::shared_ptr<IElement>& newElement,
                        Action onComplete);
    void EmitElement(const std::shared_ptr<IElement>& element, bool silent, Action onComplete);
    void FallElement(const std::shared_ptr<IElement>& element, Action onComplete);
    void StopFallElement(const std::shared_ptr<IElement>& element, Action onComplete);
    void BumpNextElement(const IElement& element);
    void BrakeElement(const std::shared_ptr<IElement>& element, int distance);
    void AccelerateElement(const std::shared_ptr<IElement>& element);
    void MatchVelocity(const std::shared_ptr<IElement>& leadingElement,
                       const std::shared_ptr<IElement>& followingElement);
    void DisappearElement(const std::shared_ptr<IElement>& element);
    void RedirectElement(const std::shared_ptr<IElement>& element, ElementDirection direction);
    void SwapElements(const std::vector<std::shared_ptr<IElement>>& elements, bool isBack, Action onComplete);
    void RemoveElement(const std::shared_ptr<IElement>& element, bool ignoreDestroyAinmation,
                       const RemoveElementOptions& options, Action onComplete);
    void RemoveBombElement(const std::shared_ptr<Bomb>& element, const std::vector<Render::Vector2Int>& slots,
                           std::function<void(int)> onWaveExplode, Action onComplete);
    void DisappearBombElement(const std::shared_ptr<Bomb>& element, Action onComplete);
    void RemovePoliceElement(const std::shared_ptr<Police>& element, Render::Vector2 endPosition,
                             std::function<void(int)> onWaveExplode, Action onComplete);
    void RemoveJokerElement(const std::shared_ptr<Joker>& element, std::optional<ElementColor> color,
                            bool ignoreDestroyAinmation, Action onComplete);
    void RemoveFloor(const std::shared_ptr<IFloor>& floor, Action onComplete);
    void RemoveMatch(const std::vector<std::shared_ptr<IElement>>& elements, const std::shared_ptr<Slot>& slot);
    void RemoveFigure(const std::vector<std::shared_ptr<Chip>>& chips, const std::shared_ptr<IElement>& bonusElement,
                      const std::shared_ptr<IElement>& elementToRemoving, Action onComplete);
    void TouchElement(const std::shared_ptr<IElement>& element);
    void HideElement(const std::shared_ptr<IElement>& element);
    void SwitchBlockElement(const std::shared_ptr<IElement>& element);
    void TrapElement(const std::shared_ptr<IElement>& element, const std::shared_ptr<IDecorator>& decorator);
    void SwitchTrapedElement(const std::shared_ptr<IElement>& element, const std::shared_ptr<IDecorator>& decorator);
    void UpdateTraps(const std::vector<std::shared_ptr<Slot>>& slots);
    void SwitchChests();
    void FreePad(const std::shared_ptr<IFloor>& element);
    void RemoveMark(const std::shared_ptr<IElement>& element);
    void ApplyBooster(BoosterType boosterType, const std::shared_ptr<Slot>& slot, const Action& onComplete,
                      const Action& onAnimationComplete);

    // --- Show sequence and hints ---------------------------------------------------------------------
    void ShowField(Action onComplete);
    Engine::Routine ShowElements(Action onComplete);
    Engine::Routine ShowDecorators(Action onComplete);
    Engine::Routine ShowHints(Action onComplete);
    void ShowElementHint(const Slot& slot);
    void ShowGameFinishingAnimation(bool win, Action onComplete);

    // --- Messages ------------------------------------------------------------------------------------
    void ShowHypeMessage(Action onComplete);
    void ShowNoMoves();
    void ShowPoints(int points, const std::shared_ptr<Slot>& slot, std::optional<ElementColor> color);
    void ShowCollectedResource(const std::string& amount, const std::shared_ptr<Slot>& slot);

    const std::shared_ptr<SlotMatrix>& Field() const { return _field; }
    const BoardViewRegistry<IElement, BaseElementView>& Elements() const { return _elementsViewRegistry; }
    const BoardViewRegistry<IFloor, BaseFloorView>& Floors() const { return _floorElementsViewRegistry; }
    Engine::Node* Wrapper() const { return _fieldWrapper.Get(); }
    Engine::Node* Container() const { return _fieldContainer.Get(); }
    Render::Vector2 FieldStartPosition() const { return _fieldStartPosition; }
    Render::Vector2 FieldFinalPosition() const { return _fieldFinalPosition; }

protected:
    void Awake() override;

private:
    void Play(const char* soundId) const;
    Game& GameRecord() const;
    Engine::Node& ContainerNode();
    void ShowLabel(const std::string& text, const Slot& slot, std::optional<ElementColor> color, bool isBigScore,
                   float extraDelay);

    std::vector<std::shared_ptr<Slot>> _pointsAnimationSlots;
    void SpawnSlotFeatures(const std::shared_ptr<Slot>& slot);
    template <class TView>
    TView& MakeFeature(ViewFactory<TView>& factory, const Slot* at);
    // Wraps a removal's callback: the entry goes first, then the board hears back.
    Action ElementRemoval(const std::shared_ptr<IElement>& element, Action onComplete);
    bool OnBoard(Render::Vector2Int cell) const;
    Render::Vector2Int NearestOnBoard(Render::Vector2Int cell) const;
    void Toggle(Render::Vector2Int cell, SlotInteractionType interaction);

    UI::ComponentRef<Engine::Node> _fieldWrapper;
    UI::ComponentRef<Engine::Node> _fieldContainer;
    Render::Vector2 _fieldOffset;
    UI::ComponentRef<FieldBackgroundView> _fieldBackgroundView;
    UI::ComponentRef<FieldGlowView> _fieldGlowView;
    UI::ComponentRef<CommonOilView> _commonOilView;
    UI::ComponentRef<CommonRouteView> _commonRouteView;

    std::shared_ptr<Game> _game;
    std::shared_ptr<BaseElementView::Factory> _elementViewFactory;
    std::shared_ptr<FloorViewFactory> _floorViewFactory;
    std::shared_ptr<EmitterView::Factory> _emitterViewFactory;
    std::shared_ptr<ObstacleView::Factory> _obstacleViewFactory;
    std::shared_ptr<TurnView::Factory> _turnViewFactory;
    std::shared_ptr<RouteView::Factory> _routeViewFactory;
    std::shared_ptr<TrapView::Factory> _trapViewFactory;
    std::shared_ptr<ExitView::Factory> _exitViewFactory;
    std::shared_ptr<SeagullView::Factory> _seagullViewFactory;
    std::shared_ptr<PointsView::Factory> _pointsViewFactory;
    std::shared_ptr<HypeMessageView::Factory> _hypeMessageViewFactory;
    std::shared_ptr<PopupMessageView::EnglishNoMovesFactory> _noMovesENPopupMessageViewFactory;
    std::shared_ptr<PopupMessageView::RussianNoMovesFactory> _noMovesRUPopupMessageViewFactory;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    std::shared_ptr<Engine::Resources> _resources;

    std::shared_ptr<Localization::LocalizationService> _localizationService;
    Physics::BoxCollider2D* _collider = nullptr;
    std::shared_ptr<SlotMatrix> _field;
    BoardViewRegistry<IElement, BaseElementView> _elementsViewRegistry;
    BoardViewRegistry<IFloor, BaseFloorView> _floorElementsViewRegistry;
    BoardViewRegistry<Slot, ObstacleView> _waterSlotsViewRegistry;
    BoardViewRegistry<Slot, RouteView> _routeSlotsViewRegistry;
    BoardViewRegistry<Slot, TrapView> _trapSlotsViewRegistry;

    std::optional<Render::Vector2Int> _lastInteractingSlot;
    Render::Vector2 _lastDragPosition;
    bool _pressed = false;  // a press is in progress (it began on the board)
    bool _swiped = false;   // that press has given its swipe
    std::optional<float> _dragThreshold;
    Render::Vector2 _fieldStartPosition;
    Render::Vector2 _fieldFinalPosition;
    bool _reportedEmpty = false;
    Engine::Connection _ownToggle;
};

}  // namespace Tidewell::Game
