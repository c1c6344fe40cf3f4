#pragma once
// The game scene's tutorial overlay: the overlay of every script plus what a step about the board needs. A
// GameTutorialOptions step also plays "tutorial_appear", places a bouncing arrow at a side of each cell it
// names (copies of the template arrow, left in place until the scene ends), lights its cells through the dim,
// and keeps its narrator bubble at its viewport point when the screen mode or the camera's aspect changes.
// The hand taps a cell or a point; PassGameFieldInteraction lets touches over the board through the overlay.
// A plain TutorialOptions step gets the overlay's behaviour only. Board cells reach the overlay through the
// main camera, since the board lives in its own camera's world.
// Settings (layout data): the overlay's, and _slotPointer, _fieldLight, _passGameFieldInteractionComponent,
// _hand (the node the hand's skeleton is made on) and _handSkeleton (its resource).
#include <memory>
#include <optional>
#include <string>

#include "board/Game.h"
#include "board/Turn/BoardLayout.h"
#include "core/Tutorials/TutorialData.h"
#include "game_ui/FieldLight/GameTutorialViewFieldLight.h"
#include "level/PassGameFieldInteractionComponent.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/TrackEntry.h"
#include "tutorials/Overlay/TutorialView.h"

namespace Tidewell::Tutorials {

class GameTutorialView : public TutorialView {
public:
    static constexpr const char* AppearSoundId = "tutorial_appear";
    static constexpr const char* TapAnimation = "tap";
    static constexpr double SlotPointerBounceSeconds = 0.5;
    static constexpr double WatchSeconds = 0.1;

    INJECT_METHOD(Inject::Optional<Game::IBoardLayout> fieldView, Inject::Optional<Game::Game> game,
                  Inject::Optional<Engine::Resources> resources) {
        _fieldView = std::move(fieldView);
        _game = std::move(game);
        _resources = std::move(resources);
        _fieldLight->SetFieldView(_fieldView);
    }
    void InjectFrom(Inject::Container& container) override;

    bool PassGameFieldInteraction() const { return _passGameFieldInteractionComponent->Active(); }
    void SetPassGameFieldInteraction(bool pass) { _passGameFieldInteractionComponent->SetActive(pass); }

    using TutorialView::ShowTutorial;
    void HideTutorial() override;
    // Arrows from SlotPointer (a one-entry list is written into the record when it has none) and the lit cells.
    virtual void ShowTutorial(Game::GameTutorialOptions& options);
    virtual void ShowSlotPointers(const Game::GameTutorialOptions& options);
    // The hand plays `animationName` once over the cell; the entry is the caller's to wait on or stop.
    virtual std::shared_ptr<Skeleton::TrackEntry> StartHandAnimation(Render::Vector2Int element,
                                                                     const std::string& animationName);
    virtual void StoptHandAnimation();
    // The hand taps in a loop at a world point of the interface.
    void PointHere(Engine::Vector3 position);

    // The board's world point of a cell, and where it shows in the overlay's space.
    Render::Vector2 CellWorldPosition(Render::Vector2Int cell) const;
    std::optional<Render::Vector2> CellOnOverlay(Render::Vector2Int cell) const;

    GameTutorialViewFieldLight& FieldLight() { return *_fieldLight; }
    Engine::Node& SlotPointerTemplate() { return _slotPointer->GetNode(); }
    Engine::Node& Hand() { return *_hand; }
    const std::shared_ptr<Skeleton::TrackEntry>& HandAnimationTrack() const { return _handAnimationTrack; }
    const std::optional<Render::Vector2>& CachedNarratorPosition() const { return cachedNarratorPosition; }

    JSON_FIELDS_DERIVED(TutorialView, _slotPointer, _fieldLight, _passGameFieldInteractionComponent, _hand,
                        _handSkeleton)

protected:
    void Start() override;
    void OnDisable() override;

private:
    Engine::Routine WatchForFullscreenStateRoutine();
    bool AspectRatioChanged() const;
    static bool ScreenMode();
    Skeleton::SkeletonGraphic* HandGraphic();
    // Places the hand over an interface world point or a board cell.
    void MoveHandTo(Render::Vector2 overlayLocal);

    std::shared_ptr<Game::IBoardLayout> _fieldView;
    std::shared_ptr<Game::Game> _game;
    std::shared_ptr<Engine::Resources> _resources;
    UI::LayoutMember<UI::RectTransform> _slotPointer;
    UI::LayoutMember<GameTutorialViewFieldLight> _fieldLight;
    UI::LayoutMember<Game::PassGameFieldInteractionComponent> _passGameFieldInteractionComponent;
    UI::LayoutMember<Engine::Node> _hand;
    std::string _handSkeleton;
    std::optional<Render::Vector2> cachedNarratorPosition;
    std::shared_ptr<Skeleton::TrackEntry> _handAnimationTrack;
    float _lastAspectRatio = 0;
    bool _lastScreenMode = false;
    Engine::RoutineHandle _watch;
};

}  // namespace Tidewell::Tutorials
