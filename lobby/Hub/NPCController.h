#pragma once
// A character of the hub. A trainer opens the upgrade window of its school when the avatar walks into it
// and shows up only once the player has come far enough (fire from level 4, earth from 6, air from 9; the
// hero's own trainer always); a helper opens the dialog window with one of its hints. Visibility is
// decided on the character's first active frame, once per lobby visit; a hidden character meets nothing.
// A tap that reaches a character (it lies under the lobby's interface, so only while a tutorial lifts it
// above) walks the avatar to it.
#include <memory>
#include <string>
#include <vector>

#include "core/Player/MagicSchool.h"
#include "core/Player/Player.h"
#include "core/Views/View.h"
#include "core/Windows/WindowSignals.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/ui/EventHandlers.h"

namespace Physics {
class Collider2D;
}

namespace Tidewell::Meta {

class NPCController : public View, public Inject::IInjectable, public UI::IPointerClickHandler {
public:
    NPCController();

    INJECT_METHOD(std::shared_ptr<PushWindowSignal> pushWindowSignal, Player& player) {
        _pushWindowSignal = std::move(pushWindowSignal);
        _player = &player;
    }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    void ShowDialogWindow();
    void ShowUpgradeWindow();
    void OnPointerClick(UI::PointerEventData& eventData) override;

    MagicSchool School() const { return _magicSchool; }
    bool IsHelper() const { return _isHelper; }
    const std::vector<std::string>& Dialogs() const { return _dialogs; }

    JSON_FIELDS(_magicSchool, _isHelper)

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Whether a trainer of this school is shown to a player at `level` (the next unplayed level).
    static bool TrainerShown(MagicSchool school, int level);
    void OnContact(Physics::Collider2D& other);

    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    Player* _player = nullptr;
    MagicSchool _magicSchool = MagicSchool::Phisycal;
    bool _isHelper = false;
    std::vector<std::string> _dialogs;
    Engine::ConnectionSet _contacts;
};

}  // namespace Tidewell::Meta
