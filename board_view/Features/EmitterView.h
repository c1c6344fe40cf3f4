#pragma once
// An emitter cell, where the player launches a piece: an icon turned to the launch direction and a highlight
// behind it that lights half-way within 0.15 seconds while the emitter is held and dims within 0.1 seconds,
// with the tap sound, when it is let go. A press or release in the middle of the other fade cuts that fade off.
// Settings (layout data): _icon, _background (sprite names).
#include "board/Elements/Base/ElementDirection.h"
#include "board/Slot.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Views/View.h"
#include "core/Views/ViewFactory.h"
#include "platform/json/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Vector2Int.h"
#include "platform/tween/Handle.h"

#include <memory>
#include <string>

namespace Tidewell::Game {

class EmitterView : public View {
public:
    using Factory = ViewFactory<EmitterView>;
    static constexpr const char* TapSoundId = "tap_move";

    JSON_FIELDS(_icon, _background)

    void Construct(std::shared_ptr<Audio::IAudioPlayer> audioPlayer) { _audioPlayer = std::move(audioPlayer); }
    void Initialize(Render::Vector2Int position, ElementDirection direction);
    void PositionEmitter(Render::Vector2Int position, ElementDirection direction);
    // Only for this emitter's own cell.
    void Touch(const Slot& slot);
    void Touch();
    void Release();
    // Whatever the cell.
    void Release(const Slot& slot);

    bool Active() const { return _active; }
    Render::SpriteRenderer* RendererIcon() const { return _rendererIcon; }
    Render::SpriteRenderer* RendererBackground() const { return _rendererBackground; }

protected:
    void Awake() override;

private:
    std::string _icon = "emitter_arrow_tile";
    std::string _background = "emitter_glow_tile";
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    Render::SpriteRenderer* _rendererIcon = nullptr;
    Render::SpriteRenderer* _rendererBackground = nullptr;
    bool _active = false;
    Tween::Handle _tween;
    Render::Vector2Int _position;
};

}  // namespace Tidewell::Game
