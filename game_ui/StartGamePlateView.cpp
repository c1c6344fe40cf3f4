/*
 * Fills a plate with one line per goal and plays it as a single routine: wait, slide in, stay,
 * slide out, destroy, call back. Initialize builds the lines and Show starts the routine. One
 * tween, kept in _slide, serves both directions, so it has to live until the way back is done.
 */
#include "game_ui/StartGamePlateView.h"

#include "core/Widgets/WidgetInput.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/render/Input.h"
#include "platform/tween/Ease.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/WaitForCompletion.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<StartGamePlateView> registration;

float HeightOf(const Engine::Node& node) {
    const auto* rect = node.GetComponent<UI::RectTransform>();
    return rect != nullptr ? rect->Size().y : 0;
}
}  // namespace

// The rewind callback writes to a local of ShowRoutine, so the tween must not outlive the plate.
void StartGamePlateView::OnDestroy() { _slide.Kill(); }

void StartGamePlateView::Initialize(const std::vector<std::shared_ptr<ITask>>& tasks) {
    _lines.clear();
    StartGamePlateTaskView* first = _taskView.Get();
    // Three goals use the template line and two copies. Without a template or a game there are no
    // lines, yet the sound still plays.
    for (std::size_t i = 0; i < tasks.size() && first != nullptr && _game != nullptr; ++i) {
        StartGamePlateTaskView* line = first;
        if (i > 0) {
            if (_layouts == nullptr) {
                Engine::Log::Error("The start plate has no layout loader to copy its goal lines");
                break;
            }
            UI::LayoutResult copy = _layouts->Copy(first->GetNode(), first->GetNode().Parent());
            line = copy.RootComponent<StartGamePlateTaskView>();
            if (line == nullptr) break;
        }
        line->Initialize(*tasks[i], *_game);
        _lines.push_back(line);
    }
    if (_audioPlayer != nullptr) _audioPlayer->Play(ShowSoundId, false, false);
}

void StartGamePlateView::Show(std::function<void()> onComplete) {
    // A second call drops the running routine together with its callback.
    StopAllRoutines();
    StartRoutine(ShowRoutine(std::move(onComplete)));
}

Engine::Routine StartGamePlateView::ShowRoutine(std::function<void()> onComplete) {
    Engine::Node& node = GetNode();
    // The search starts at the parent, so a canvas on the plate itself is not taken for the
    // screen.
    const UI::Canvas* canvas = node.Parent() != nullptr ? node.Parent()->GetComponentInParent<UI::Canvas>() : nullptr;
    const float screen = canvas != nullptr ? HeightOf(canvas->GetNode()) : 0;
    Engine::Vector3 at = node.LocalPosition();
    // With a screen 1000 high and a plate 200 high, the plate rises by 600: half of each.
    at.y += screen / 2 + HeightOf(node) / 2;
    node.SetLocalPosition(at);
    co_await Engine::WaitSeconds{DropDelay};

    // Auto-kill is off because the finished tween is played backwards later.
    _slide = Tween::MoveLocalY(node, 0, SlideTime).SetEase(Tween::Ease::OutBack).SetAutoKill(false);
    co_await Tween::WaitForCompletion{_slide};

    float stay = StayTime;
    while (true) {
        // The touch is tested before the time, so a press in the first frame after landing already
        // ends the stay.
        const Render::Input* input = CurrentPointerInput();
        if (input != nullptr && input->GetPointerDown()) break;
        stay -= static_cast<float>(Engine::Time::DeltaTime());
        if (stay <= 0) break;
        co_await Engine::WaitFrame{};
    }

    // The wait below also ends when the tween is no longer active, as a killed tween would not
    // report its rewind.
    bool rewound = false;
    _slide.OnRewind([&rewound] { rewound = true; });
    _slide.PlayBackwards();
    while (!rewound && _slide.IsActive()) co_await Engine::WaitFrame{};

    _slide.Kill();
    // The routine ends with the plate: the callback must not wait for the destruction at the frame's end.
    std::function<void()> done = std::move(onComplete);
    Dispose();
    if (done) done();
}

void StartGamePlateView::Dispose() { Engine::Destroy(GetNode()); }

}  // namespace Tidewell::Game
