#pragma once
// The view of a floor tile under a board cell: its opacity and sorting order, and what the field view asks of
// it: install, hint, spawn, remove (only removable floors' views remove; the others fail with
// FloorViewError) and dispose (the view's node is destroyed).
// The views draw with skeletons on track 0 ("set" replaces what plays, "queue" adds after it). Their art is
// template settings (skeleton resource names, sprite names); Construct gives them the scene's services.
#include "board/BoardSignals.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Views/View.h"
#include "core/Views/ViewFactory.h"
#include "platform/engine/Resources.h"

#include <memory>
#include <stdexcept>

namespace Tidewell::Game {

class CommonOilView;

class FloorViewError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// What the scene's container gives a floor view.
struct FloorViewServices {
    std::shared_ptr<Audio::IAudioPlayer> AudioPlayer;    // none: silent
    std::shared_ptr<const Engine::Resources> Resources;  // none: no skeletons
    CommonOilView* CommonOil = nullptr;                  // the board's oil overlay, if any
};

class BaseFloorView : public View {
public:
    using Factory = ViewFactory<BaseFloorView>;

    void Construct(FloorViewServices services) { _services = std::move(services); }

    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual int Layer() const = 0;
    virtual void SetLayer(int layer) = 0;
    virtual void RemoveElement(Action onComplete);
    virtual void Install(bool withAnimation) { (void)withAnimation; }
    virtual void Dispose();
    virtual void Hint() {}
    virtual void SpawnFloor(bool withNestedAnimation, Action onComplete);

protected:
    void Play(const char* soundId);

    FloorViewServices _services;
};

}  // namespace Tidewell::Game
