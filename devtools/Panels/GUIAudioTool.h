#pragma once
// The sound inspector: while Player.UseAudioTool is set (the developer panel's "Показать звуки"), lists the
// clip names of the enabled audio sources on its own object in a box at the bottom right. The list is taken
// again only when the number of sources changes. It stands on the project's root object, where the audio
// player makes its sources.
#include <memory>
#include <vector>

#include "core/Player/Player.h"
#include "core/Views/View.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/inject/Inject.h"

namespace Tidewell::DevTools {

class GUIAudioTool : public View {
public:
    INJECT_METHOD(std::shared_ptr<Tidewell::Player> player) { _player = std::move(player); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnGUI();

    // The lines drawn in the last pass.
    const std::vector<std::string>& Lines() const { return _lines; }
    float FontScale() const { return _fontScale; }

    float _fontSize = 22;

private:
    std::shared_ptr<Tidewell::Player> _player;
    std::size_t _componentsCount = 0;
    std::vector<Engine::Ref<Sound::AudioSource>> _sources;
    std::vector<std::string> _lines;
    float _fontScale = 1;
    Engine::Connection _pass;
};

}  // namespace Tidewell::DevTools
