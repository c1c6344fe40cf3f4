/*
 * Draws the fixed features of a cell: an exit picture, a turn arrow and a trap skeleton. Awake
 * finds or makes the renderer, and Initialize then sets it up, so Awake must come first. A trap
 * also needs Construct before Initialize, because its skeleton is loaded through the resources.
 * After that the trap moves between hidden and idling through HideTrap and ShowTrap, both keyed to
 * the stored trap type.
 */
#include "board_view/Features/SlotFeatureViews.h"

#include "board/Elements/Pieces/Oil.h"
#include "board/Elements/Pieces/Spread.h"
#include "board_view/BoardViewArt.h"
#include "board_view/FieldViewUtils.h"
#include "core/Random/LooksRandom.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<ExitView> exitView;
const UI::ComponentRegistration<TurnView> turnView;
const UI::ComponentRegistration<TrapView> trapView;

}  // namespace

void ExitView::Awake() { _renderer = &BoardViewArt::AddPicture(GetNode(), "Picture", _sprite, 0.9f, 0); }

void ExitView::Initialize() { _renderer->SetSortingOrder(FieldViewUtils::Layers::Floor); }

void TurnView::Awake() { _renderer = &BoardViewArt::AddPicture(GetNode(), "Picture", _sprite, 0.6f, 0); }

void TurnView::Initialize(ElementDirection direction) {
    AdjustTurn(direction);
    _renderer->SetSortingOrder(FieldViewUtils::Layers::Floor);
}

void TurnView::AdjustTurn(ElementDirection direction) {
    if (direction == ElementDirection::Right) GetNode().SetLocalRotation(90);
    if (direction == ElementDirection::Up) GetNode().SetLocalRotation(180);
    if (direction == ElementDirection::Left) GetNode().SetLocalRotation(-90);
}

void TrapView::Awake() {
    // A template may already carry the "Trap" child and its skeleton component. They are reused
    // when present, so a second one is not added.
    Engine::Node* node = GetNode().FindChild("Trap");
    if (node == nullptr) node = &GetNode().CreateChild("Trap");
    _trapSpine = node->GetComponent<Skeleton::SkeletonAnimation>();
    if (_trapSpine == nullptr) _trapSpine = &node->AddComponent<Skeleton::SkeletonAnimation>();
}

void TrapView::PickTrap(int trapType, const Slot& slot) {
    (void)slot;
    _trapSpine->SetSkeletonData(BoardViewArt::LoadSkeleton(_resources.get(), trapType != 0 ? _trapSleep : _trapLock));
}

void TrapView::Initialize(int trapType, const Slot& slot) {
    _trapType = trapType;
    PickTrap(trapType, slot);
    const bool covered = dynamic_cast<const Oil*>(slot.Floor.get()) != nullptr ||
                         dynamic_cast<const Spread*>(slot.Floor.get()) != nullptr;
    // Just the lock trap hides under oil or spread; a sleep trap stays visible. The early return
    // leaves the idle unstarted, and ShowTrap starts it when the trap is uncovered.
    if (trapType == 0 && covered) {
        _trapSpine->GetNode().SetActive(false);
        return;
    }
    StartIdle();
}

void TrapView::StartIdle() {
    // A random wait of up to five seconds keeps traps made together from idling in step.
    const float delay = LooksRandom::Shared().Range(0.0f, 5.0f);
    _trapSpine->Initialize(true);
    _trapSpine->State().AddAnimation(0, _trapType != 0 ? IdleFoamAnimationName : IdleLockAnimationName, true, delay);
    _trapSpine->SetSortingOrder(FieldViewUtils::Layers::Floor);
}

void TrapView::ShowTrap() {
    // The node is switched on before the idle is queued, and the idle gets a new random wait each
    // time the trap is shown.
    _trapSpine->GetNode().SetActive(true);
    StartIdle();
}

void TrapView::HideTrap() {
    _trapSpine->GetNode().SetActive(false);
    // Clearing the track and the pose means that the next ShowTrap does not begin from a
    // half-played frame.
    _trapSpine->State().ClearTracks();
    _trapSpine->SetToSetupPose();
}

void TrapView::Spawn() {
    // A catch in a lock trap changes nothing in this view.
    if (_trapType != 0) SpawnFoam();
}

void TrapView::SpawnFoam() {
    _trapSpine->State().SetAnimation(0, ActionFoamAnimationName, false);
    // Queued behind the one-shot foam animation, so the trap falls back to its looping idle
    // without anyone calling StartIdle.
    _trapSpine->State().AddAnimation(0, IdleFoamAnimationName, true, 0);
}

}  // namespace Tidewell::Game
