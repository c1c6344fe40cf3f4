#pragma once
// The base of every decorator view: it carries the view of the piece its decorator wraps on its own
// body, so the inner piece wobbles with it. Disposing the decorator disposes the inner view first.
#include "board_view/BaseElementView.h"

#include "platform/engine/Ref.h"

namespace Tidewell::Game {

class BaseDecoratorView : public BaseElementView {
public:
    virtual void SetElementView(BaseElementView* elementView);
    virtual void SwitchElementView(BaseElementView* elementView);
    void RemoveElementView();

    void Install(bool withAnimation) override;
    void SpawnElement(bool withNestedAnimation, Action onComplete) override;
    void Dispose() override;

    BaseElementView* ElementView() const { return _elementView.Get(); }

private:
    Engine::Ref<BaseElementView> _elementView;
};

}  // namespace Tidewell::Game
