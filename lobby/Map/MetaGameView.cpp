/*
 * Sends the lobby's sounds to an optional player, with music and jingle going through PlayMusic
 * and the purchase sound through Play; when no player was injected, the calls here do nothing.
 */
#include "lobby/Map/MetaGameView.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<MetaGameView> registration;
}  // namespace

void MetaGameView::Initialize() {
    if (_audioPlayer) _audioPlayer->PlayMusic(LobbyMusicSoundId, true, false);
}

void MetaGameView::PlayJingleSound() {
    if (_audioPlayer) _audioPlayer->PlayMusic(LoadLobbyJingleSoundId, false, false);
}

void MetaGameView::ItemBought() {
    if (_audioPlayer) _audioPlayer->Play(BoughtSoundId, false, false);
}

void MetaGameView::OnApplicationQuit() {
    if (_audioPlayer) _audioPlayer->StopAll();
}

}  // namespace Tidewell::Meta
