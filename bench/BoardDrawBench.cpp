// A full 12 × 9 board (the largest a level text gives) shown through the board preview with every layer: the
// glow and background outlines, the oil overlay and the route frame (both rebuilt every frame, as in play),
// floors, cell features and a chip on every plain cell, drawn off screen at 720 × 1280 by SDL's software
// renderer. The cases: a whole frame (the per-frame updates, the draw list and the drawing), the same frame
// without a board, the frame's updates alone (the overlays' rebuild among them), and the two outline layers'
// rebuild alone (the tile maps' share of the work).
#include "board_view/Layout/GameCameraScaler.h"
#include "board_view/Overlays/CommonOilView.h"
#include "board_view/Preview/BoardPreview.h"
#include "board_view/Tiles/FieldOutlineViews.h"
#include "board_view/Tiles/TileMap.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "tests/support/UiHarness.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const char* const FullBoard =
    R"({"fields":[{"width":12,"height":9,"cells":[)"
    R"([{"emitter":true},{"emitter":true},{"emitter":true},{"emitter":true},{"emitter":true},{"emitter":true},{"emitter":true},{"emitter":true},{"emitter":true},{"emitter":true},{"emitter":true},{"emitter":true}],)"
    R"([{},{},{"floor":{"kind":"oil"}},{"floor":{"kind":"oil"}},{"floor":{"kind":"oil"}},{"floor":{"kind":"oil"}},{},{},{"floor":{"kind":"pad"}},{},{"floor":{"kind":"spread"}},{"floor":{"kind":"spread"}}],)"
    R"([{},{"floor":{"kind":"oil"}},{"floor":{"kind":"oil"}},{"floor":{"kind":"oil"}},{"floor":{"kind":"oil"}},{"floor":{"kind":"oil"}},{"floor":{"kind":"oil"},"trapLock":true},{},{},{},{"floor":{"kind":"spread"}},{}],)"
    R"([{},{},{},{},null,{},{},null,{},{},{},{}],)"
    R"([{"route":["left","right"]},{"route":["left","right"]},{"route":["left","down"]},{},null,null,null,null,{},{"floor":{"kind":"strip","direction":"right","level":3}},{"floor":{"kind":"stripDummy"}},{"floor":{"kind":"stripDummy"}}],)"
    R"([{},{},{"route":["down","up"]},{},{},null,null,{},{},{"turn":"left"},{},{}],)"
    R"([{},{},{"route":["up","right"]},{"route":["left","right"]},{"route":["left","right"]},{"route":["left","right"]},{"route":["left","right"]},{"route":["left","right"]},{"route":["left","right"]},{},{"floor":{"kind":"pad"}},{}],)"
    R"([{},{"trapSleep":true},{},{},{"trapLock":true},{},{},{},{"turn":"right"},{},{},{}],)"
    R"([{"exit":true},{"exit":true},{"exit":true},{"exit":true},{"exit":true},{},{},{"exit":true},{"exit":true},{"exit":true},{"exit":true},{"exit":true}])"
    R"(]}]})";

// Every plain cell of the board above with a chip, the colours in turn.
std::string WithChips(std::string text) {
    const char* colors[] = {"red", "blue", "green", "yellow", "purple"};
    std::size_t at = 0;
    for (int i = 0; (at = text.find("{}", at)) != std::string::npos; ++i) {
        const std::string chip = std::string(R"({"element":{"kind":"chip","color":")") + colors[i % 5] + R"("}})";
        text.replace(at, 2, chip);
        at += chip.size();
    }
    return text;
}

class Board {
public:
    explicit Board(bool withBoard = true) : _ui(TIDEWELL_CONFIG_DIR, 720, 1280) {
        Engine::Log::SetConsole(false);
        Engine::Scene& scene = _ui.Root().GetScene();
        Engine::Node& cameraNode = scene.CreateNode("Main Camera");
        cameraNode.SetTag(std::string(Render::Camera::MainTag));
        cameraNode.AddComponent<Render::Camera>();
        cameraNode.AddComponent<Tidewell::Game::GameCameraScaler>();
        UI::LayoutResult made = _ui.Loader().Instantiate("Layouts/Board/BoardPreview", scene);
        _preview = made.RootComponent<Tidewell::Game::BoardPreview>();
        _preview->Construct(_ui.Loader(), std::make_shared<Engine::Resources>(TIDEWELL_CONFIG_DIR));
        _ui.Step();
        if (withBoard && !_preview->ShowLevelText(WithChips(FullBoard)))
            throw std::runtime_error("The bench's board does not read");
        _ui.Step(2);
        Frame();  // textures uploaded
    }

    void Frame() {
        _ui.Step();
        _ui.GetGraphics().System().RenderFrame();
    }
    std::size_t Commands() { return _ui.GetGraphics().System().LastCommandCount(); }

    void RebuildTiles() {
        const auto& field = *_preview->Field();
        Engine::Node& wrapper = *_preview->Container()->Parent();
        wrapper.FindChild("Background")->GetComponent<Tidewell::Game::FieldBackgroundView>()->Initialize(field);
        auto* glow = wrapper.FindChild("Glow");
        glow->SetLocalPosition({});
        glow->GetComponent<Tidewell::Game::FieldGlowView>()->Initialize(field);
    }

    UI::UiHarness& Ui() { return _ui; }

private:
    UI::UiHarness _ui;
    Tidewell::Game::BoardPreview* _preview = nullptr;
};

void BM_BoardFrame(benchmark::State& state) {
    Board board;
    for (auto _ : state) board.Frame();
    state.counters["draws"] = static_cast<double>(board.Commands());
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMillisecond);

// The same frame with no board: clearing the target and presenting, the floor under the figures above.
void BM_EmptyFrame(benchmark::State& state) {
    Board board(false);
    for (auto _ : state) board.Frame();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

void BM_BoardFrameUpdatesOnly(benchmark::State& state) {
    Board board;
    for (auto _ : state) board.Ui().Step();
}
BENCHMARK(BM_BoardFrameUpdatesOnly)->Unit(benchmark::kMicrosecond);

void BM_BoardOutlineRebuild(benchmark::State& state) {
    Board board;
    for (auto _ : state) board.RebuildTiles();
}
BENCHMARK(BM_BoardOutlineRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
