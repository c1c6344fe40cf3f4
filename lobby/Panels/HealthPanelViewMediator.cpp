/*
 * Every gauge redraw after setup goes through OnPlayerHealthUpdate, reached from the health
 * signal, the one-second routine and the landing of a collected bonus. The _collecting flag stops
 * the routine's redraws during a flight, and _lastHealth remembers the last whole count so that
 * the sound marks whole lives only.
 */
#include "lobby/Panels/HealthPanelViewMediator.h"

#include "commerce/Store/HealthStoreWindow.h"
#include "core/Windows/WindowType.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<HealthPanelViewMediator> registration;
}  // namespace

void HealthPanelViewMediator::OnRegister() {
    _connections.Add(_playerHealthUpdateSignal->Subscribe([this](float health) { OnPlayerHealthUpdate(health); }));
    _connections.Add(_healthBonusCollectSignal->Subscribe(
        [this](Purchasing::BaseFlyBonusView* view) { OnHealthBonusCollect(view); }));
    // Runs before _lastHealth and the view take their first values, so a grant made here shows at
    // once and plays no sound.
    TrySyncInitalInfinityLives();
    _lastHealth = static_cast<int>(_player->Health());
    // Whole lives at first; the first tick shows the exact value.
    View->Initialize(static_cast<float>(static_cast<int>(_player->Health())),
                     static_cast<float>(static_cast<int>(_settings->MaxHealth)), _player->GetHealthRepairTimeout(),
                     _player->InfinityLivesTime());
    _connections.Add(View->AddButtonClicked.Add([this] { OnAddButtonClicked(); }));
    StartRoutine(TickRoutine());
}

void HealthPanelViewMediator::OnRemove() { StopAllRoutines(); }

// Without a synchronised clock nothing changes and the flag stays false, so a later call can still
// grant.
void HealthPanelViewMediator::TrySyncInitalInfinityLives() {
    if (_player->InitalInfinityLivesSync || !_realTime->TimeSync()) return;
    _player->InfinityLivesEndTime = _realTime->Now() + _settings->InitialInfinityLivesTime;
    _player->InitalInfinityLivesSync = true;
    _player->HealthValue = _settings->MaxHealth;
    // Fired last, once end time, flag and full health are all set.
    _savePlayerProfileSignal->Fire();
}

Engine::Routine HealthPanelViewMediator::TickRoutine() {
    while (true) {
        co_await Engine::WaitSeconds{1};
        if (!_collecting) OnPlayerHealthUpdate(_player->Health());
    }
}

void HealthPanelViewMediator::OnPlayerHealthUpdate(float health) {
    View->UpdateHealth(health, _settings->MaxHealth, _player->GetHealthRepairTimeout(), _player->InfinityLivesTime());
    const int whole = static_cast<int>(_player->Health());
    // With _lastHealth 3, health 3.9 stays silent and 4.1 plays the gain sound. During unlimited
    // lives _lastHealth is left as it was.
    if (whole == _lastHealth || _player->InfinityLivesTime() > 0) return;
    View->PlayLiveChangeSound(_lastHealth < whole);
    _lastHealth = whole;
}

void HealthPanelViewMediator::OnHealthBonusCollect(Purchasing::BaseFlyBonusView* view) {
    if (view == nullptr) return;
    _collecting = true;
    _viewState->Animate();
    Engine::Ref<HealthPanelViewMediator> self(this);
    View->CollectBonus(*view, [self, state = _viewState] {
        // Released before the self check, through its own shared pointer, so the animation hold
        // ends even if the mediator is gone.
        state->Release();
        if (!self) return;
        self->_collecting = false;
        self->OnPlayerHealthUpdate(self->_player->Health());
    });
}

void HealthPanelViewMediator::OnAddButtonClicked() {
    if (_viewState->AnimatedNow()) return;
    _pushWindowSignal->Fire(WindowType<Purchasing::HealthStoreWindow>(), WindowOptions::Empty());
}

}  // namespace Tidewell::Meta
