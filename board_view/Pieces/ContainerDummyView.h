#pragma once
// A further cell of a container: nothing is drawn; alpha and layer are stored numbers. Its removal still
// takes one physics step.
#include "board_view/BaseElementView.h"
#include "core/Views/ViewFactory.h"

namespace Tidewell::Game {

class ContainerDummy;

class ContainerDummyView : public BaseElementView {
public:
    using Factory = ViewFactory<ContainerDummyView>;

    void Initialize(const ContainerDummy& dummy);

    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = alpha; }
    int Layer() const override { return _layer; }
    void SetLayer(int layer) override { _layer = layer; }
    void RemoveElement(bool ignoreDestroyAinmation, const RemoveElementOptions& options, Action onComplete) override;

private:
    float _alpha = 1;
    int _layer = 0;
};

}  // namespace Tidewell::Game
