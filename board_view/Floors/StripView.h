#pragma once
// A strip floor's cell (the strip's own cell or one of its dummy tiles): a still picture at the floor layer
// plus its cell's offset. Its alpha is a plain value: setting it changes nothing on screen.
// Settings (layout data): _sprite (the picture's name).
#include "board/Elements/Dummies/StripDummy.h"
#include "board/Elements/Floors/Strip.h"
#include "board_view/Floors/BaseFloorView.h"
#include "platform/json/Fields.h"
#include "platform/render/SpriteRenderer.h"

#include <string>

namespace Tidewell::Game {

class StripView : public BaseFloorView {
public:
    using Factory = ViewFactory<StripView>;

    JSON_FIELDS(_sprite)

    void Initialize(const Strip& strip);
    void Initialize(const StripDummy& stripDummy);

    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = alpha; }
    int Layer() const override { return _renderer->SortingOrder(); }
    void SetLayer(int layer) override { _renderer->SetSortingOrder(layer); }
    Render::SpriteRenderer* Renderer() const { return _renderer; }

protected:
    void Awake() override;

private:
    std::string _sprite = "floor_lane_tile";
    Render::SpriteRenderer* _renderer = nullptr;
    float _alpha = 1;
};

}  // namespace Tidewell::Game
