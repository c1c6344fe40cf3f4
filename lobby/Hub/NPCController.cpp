/*
 * Runs a hub character: contact with the avatar opens a window, a hint for a helper or the
 * school's upgrades for a trainer. A tap opens nothing itself; it sends the avatar over, and the
 * contact that follows does the rest. Both windows go out through the injected push signal, and
 * without it the requests are dropped.
 */
#include "lobby/Hub/NPCController.h"

#include "core/Localization/T.h"
#include "core/Random/LooksRandom.h"
#include "core/Windows/WindowType.h"
#include "lobby/Hero/UpgradePlayerWindow.h"
#include "lobby/Hub/DialogWindow.h"
#include "lobby/Hub/PlayerLobbyController.h"
#include "platform/engine/Node.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<NPCController> registration;
}  // namespace

// These texts are also what ShowDialogWindow passes to the localization lookup, so editing one,
// even the double space in "drop  chance", changes what is looked up.
NPCController::NPCController()
    : _dialogs{
          "Oh, and you can also keep playing the level as it doesn't end with the third star!",
          "By the way, things may drop at levels! And the further you go - the higher the drop  chance is!",
          "It is very strange, but people who see magicians for the first time say that we all look extremely the "
          "same\u2026.",
          "Do not be surprised if you see that something in this world does not work as it should",
          "While completing levels you gain stars.\n The level is considered passed even if you gain at least ONE "
          "star.",
          "Is it strange that this is in the center of our shelter? It looks like an un-painted bonfire\u2026",
          "Have you seen that there are some strange lands at the top of the magic map? And in general, it all looks "
          "kind of strange\u2026",
      } {}

void NPCController::Awake() {
    // A character may carry several colliders; contact through any of them counts.
    for (Physics::Collider2D* collider : GetNode().GetComponents<Physics::Collider2D>()) {
        _contacts.Add(collider->CollisionEntered.Add([this](Physics::Collider2D& other) { OnContact(other); }));
    }
}

void NPCController::Start() {
    // Helpers skip the level test, and without a player the character stays visible.
    if (_isHelper || _player == nullptr) return;
    if (!TrainerShown(_magicSchool, _player->Level)) GetNode().SetActive(false);
}

void NPCController::OnDestroy() { _contacts.Clear(); }

bool NPCController::TrainerShown(MagicSchool school, int level) {
    switch (school) {
        case MagicSchool::Fire:
            return level > 3;
        case MagicSchool::Earth:
            return level > 5;
        case MagicSchool::Air:
            return level > 8;
        // Leaves the switch for the final return, so this school is shown at every level.
        case MagicSchool::Phisycal:
            break;
    }
    return true;
}

void NPCController::OnContact(Physics::Collider2D& other) {
    // The collider that was hit may sit on another node than its body, so the avatar is looked for
    // on the body's node, or on the collider's own when it has no body.
    const Physics::Rigidbody2D* body = other.AttachedRigidbody();
    const Engine::Node& node = body != nullptr ? body->GetNode() : other.GetNode();
    if (node.GetComponent<PlayerLobbyController>() == nullptr) return;
    if (_isHelper) ShowDialogWindow();
    else ShowUpgradeWindow();
}

void NPCController::OnPointerClick(UI::PointerEventData& eventData) {
    (void)eventData;
    // The avatar walks on the same stage.
    Engine::Node* stage = GetNode().Parent();
    auto* avatar = stage != nullptr ? stage->GetComponentInChildren<PlayerLobbyController>() : nullptr;
    if (avatar == nullptr) return;
    // The target is the character's own position, so the avatar's walk is normally cut short by
    // the contact on the way.
    const Engine::Vector3 at = GetNode().WorldPosition();
    avatar->Move({at.x, at.y});
}

void NPCController::ShowDialogWindow() {
    // The empty list is refused here because the index below needs at least one entry to choose
    // from.
    if (!_pushWindowSignal || _dialogs.empty()) return;
    auto options = std::make_shared<DialogWindowOptions>();
    const int index = LooksRandom::Shared().Index(static_cast<int>(_dialogs.size()));
    options->Message = Localization::T::GetString(_dialogs[static_cast<std::size_t>(index)]);
    _pushWindowSignal->Fire(WindowType<DialogWindow>(), options);
}

void NPCController::ShowUpgradeWindow() {
    if (!_pushWindowSignal) return;
    auto options = std::make_shared<UpgradePlayerWindowOptions>();
    options->SelectedSchool = _magicSchool;
    _pushWindowSignal->Fire(WindowType<UpgradePlayerWindow>(), options);
}

}  // namespace Tidewell::Meta
