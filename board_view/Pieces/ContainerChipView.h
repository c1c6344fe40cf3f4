#pragma once
// One small chip picture on a container: rows of three at x = −0.5, 0, 0.5 from y = 0.25 downward in
// steps of 0.5, at 0.85 scale. Template: _chips, one sprite name per ElementColor by its value; the
// picture is drawn on _transform (the view's own node when none is named) at _pictureScale.
#include "board/Elements/Base/ElementColor.h"
#include "core/Views/View.h"
#include "platform/engine/Ref.h"
#include "platform/json/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/ComponentRef.h"

#include <string>
#include <vector>

namespace Tidewell::Game {

class ContainerChipView : public View {
public:
    void Initialize(ElementColor color, int index);
    void UpdateLayer(int layer);
    // The settings of a template chip, for chips made in code.
    void CopySettings(const ContainerChipView& from);

    Render::SpriteRenderer* Renderer() const { return _renderer.Get(); }

    JSON_FIELDS(_transform, _chips, _pictureScale)

protected:
    void Awake() override;

private:
    void EnsureRenderer();

    UI::ComponentRef<Engine::Node> _transform;
    std::vector<std::string> _chips;
    float _pictureScale = 1;
    Engine::Ref<Render::SpriteRenderer> _renderer;
};

}  // namespace Tidewell::Game
