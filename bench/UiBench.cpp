// The interface at the game's size, in SDL's software renderer on a 720×1280 surface:
// - one whole frame (runtime step: input, updates, layout, canvas walk, draw) of a screen with 300
//   images (64×64 placeholder pictures, drawn unscaled) and 50 labels on an overlay canvas, the images at
//   alpha 0.9 (a fading screen) and untinted: SDL blits alpha-modulated pictures about four times slower,
//   so both are reported (RenderBench has the same frame drawn straight through the render layer);
// - the same screen with 128×128 pictures drawn unscaled, straight from the sprite library as placeholders
//   (each frame settles whether each name shows: the labels cross some of them) or registered as art;
// - making a window-sized layout (a frame placed from another file, overrides, 40 elements with
//   images, labels and buttons) from its file, and again from the kept template.
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/ObjectRegistry.h"
#include "platform/render/Graphics.h"
#include "platform/render/PlaceholderArt.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/UiHarness.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Builds the whole screen once in its constructor, so a benchmark that makes it before its loop
// times frames alone.
class Screen {
public:
    enum class Pictures { Small, Placeholders, Registered };

    explicit Screen(float alpha, Pictures pictures = Pictures::Small) : _pictures(pictures) {
        Engine::Log::SetConsole(false);
        const char* names[] = {"coin", "heart", "medal", "bomb", "police", "joker", "chip_red", "chip_blue"};
        // A fixed seed puts the pictures and labels in the same places on each run, so timings of
        // different runs and variants compare the same overlaps.
        std::uint32_t seed = 12345;
        auto next = [&seed](float range) {
            // Unsigned arithmetic wraps, which this generator relies on. The upper 24 bits fit a
            // float exactly; divided by 2^24 they give 0 up to just under 1, then the result is
            // centred on zero. next(720) gives -360 up to just under 360.
            seed = seed * 1664525u + 1013904223u;
            return (static_cast<float>(seed >> 8) / 16777216.0f - 0.5f) * range;
        };
        for (int i = 0; i < 300; ++i) {
            UI::RectTransform& rect = UI::RectTransform::CreateChild(_ui.Root(), "Image");
            rect.SetSizeDelta(_pictures == Pictures::Small ? Render::Vector2{64, 64} : Render::Vector2{128, 128});
            // Braces evaluate from left to right, so x is always drawn before y; as plain function
            // arguments the order would be unspecified and the layout could differ between
            // compilers.
            rect.SetAnchoredPosition({next(720), next(1280)});
            auto& image = rect.GetNode().AddComponent<UI::Image>();
            // Eight names are shared by 300 images: the first four appear 38 times each, the
            // others 37 times.
            image.SetSprite(Picture(names[i % 8]));
            image.SetAlpha(alpha);
        }
        for (int i = 0; i < 50; ++i) {
            UI::RectTransform& rect = UI::RectTransform::CreateChild(_ui.Root(), "Label");
            rect.SetSizeDelta({240, 40});
            rect.SetAnchoredPosition({next(600), next(1200)});
            auto& label = rect.GetNode().AddComponent<UI::Label>();
            // The step of 37 gives each label its own text, from "Score 1000" to "Score 2813", so
            // no two labels show the same string.
            label.SetText("Score " + std::to_string(1000 + i * 37));
            label.SetFontSize(30);
        }
        _ui.Step(2);  // textures uploaded, text cached
    }

    void Frame() { _ui.Step(); }

    // Pictures drawn at the size they show at, so no blit is scaled.
    Render::SpritePtr Picture(const std::string& name) {
        Render::SpriteLibrary& sprites = _ui.GetGraphics().Sprites();
        // Taken under the plain name with nothing registered here, so this variant measures the
        // library's own placeholder.
        if (_pictures == Pictures::Placeholders) return sprites.Get(name);
        const int size = _pictures == Pictures::Small ? 64 : 128;
        // The size is part of the key, such as "coin_64", so the two sizes never share an entry
        // and the plain name is left unregistered.
        const std::string key = name + "_" + std::to_string(size);
        // Only the first request for a key draws and registers a picture; later images find it
        // registered. A screen therefore draws eight textures, not 300.
        if (sprites.IsPlaceholder(key)) {
            auto texture = Render::PlaceholderArt::Draw(name, {size, size}, _ui.GetGraphics().Fonts());
            sprites.Register(key, Render::Sprite::FromTexture(texture, key));
        }
        return sprites.Get(key);
    }

private:
    Pictures _pictures;
    // Initialised before the constructor's body runs, which needs its root node and its graphics
    // from the first image on.
    UI::UiHarness _ui{{}, 720, 1280};
};

void BM_UiFrame300ImagesAlpha50Labels(benchmark::State& state) {
    Screen screen(0.9f);
    for (auto _ : state) screen.Frame();
}
BENCHMARK(BM_UiFrame300ImagesAlpha50Labels)->Unit(benchmark::kMillisecond);

void BM_UiFrame300ImagesOpaque50Labels(benchmark::State& state) {
    // Differs from the benchmark above in alpha only, so the gap between them is the cost of alpha
    // modulation.
    Screen screen(1.0f);
    for (auto _ : state) screen.Frame();
}
BENCHMARK(BM_UiFrame300ImagesOpaque50Labels)->Unit(benchmark::kMillisecond);

void BM_UiFrame300PlaceholderPictures50Labels(benchmark::State& state) {
    Screen screen(1.0f, Screen::Pictures::Placeholders);
    for (auto _ : state) screen.Frame();
}
BENCHMARK(BM_UiFrame300PlaceholderPictures50Labels)->Unit(benchmark::kMillisecond);

void BM_UiFrame300RegisteredPictures50Labels(benchmark::State& state) {
    // Same picture size, count and alpha as the placeholder benchmark; only the way the library
    // comes by the sprites differs.
    Screen screen(1.0f, Screen::Pictures::Registered);
    for (auto _ : state) screen.Frame();
}
BENCHMARK(BM_UiFrame300RegisteredPictures50Labels)->Unit(benchmark::kMillisecond);

// The window file addresses nodes in here by path ("Header/Title", "Content"), so a rename must be
// made in both texts. The title is left empty for the window's override to fill.
std::string Frame() {
    return R"({
  "sizeDelta": [620, 900],
  "components": {"CanvasGroup": {}, "Image": {"sprite": "window_body"}},
  "children": [
    {"name": "Header", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 110],
     "components": {"Image": {"sprite": "window_header"}},
     "children": [{"name": "Title", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-200, 0],
                   "components": {"Label": {"text": "", "fontSize": 44, "alignment": "MiddleCenter"}}}]},
    {"name": "Content", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [40, 130], "offsetMax": [-40, -140]},
    {"name": "CloseButton", "anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-30, -30], "sizeDelta": [90, 90],
     "components": {"Image": {"sprite": "button_close"}, "Button": {}}}
  ]
})";
}

// Builds the window's JSON text: the frame by reference, a title override, and twelve rows with a
// button added under "Content".
std::string Window() {
    std::string rows;
    for (int i = 0; i < 12; ++i) {
        // JSON allows no trailing comma, so one goes before each row but the first. The text after
        // the rows starts with its own comma, which needs at least one row to be there.
        if (i > 0) rows += ",";
        rows += R"({"name": "Row)" + std::to_string(i) +
                R"(", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
          "anchoredPosition": [0, )" +
                std::to_string(-i * 60) + R"(], "sizeDelta": [0, 56],
          "components": {"Image": {"sprite": "row_background"}},
          "children": [
            {"name": "Icon", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "anchoredPosition": [30, 0], "sizeDelta": [48, 48],
             "components": {"Image": {"sprite": "coin"}}},
            {"name": "Text", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [70, 0], "offsetMax": [-10, 0],
             "components": {"Label": {"text": "Reward <sprite name=coin> x)" +
                std::to_string(i * 5) + R"(", "fontSize": 28}}}]})";
    }
    // The "layout" value is the frame's path inside the folder without its extension, and must
    // match the file that LayoutFolder writes.
    return R"({
  "layout": "Layouts/BenchFrame", "name": "BenchWindow",
  "overrides": {
    "Header/Title": {"components": {"Label": {"text": "Rewards"}}},
    "Content": {"children": [)" +
           rows + R"(,
      {"name": "Ok", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "sizeDelta": [280, 96],
       "components": {"Image": {"sprite": "button_green"}, "Button": {}},
       "children": [{"name": "Text", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0],
                     "components": {"Label": {"text": "OK", "fontSize": 38, "alignment": "MiddleCenter"}}}]}]}
  }
})";
}

// Owns a temporary folder with both layout files for as long as the object lives.
class LayoutFolder {
public:
    LayoutFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tidewell-uibench-XXXXXX").string();
        // mkdtemp overwrites the six X's in the buffer with a unique ending, so the path can be
        // taken from the string only after the call. Without a folder there is nothing to measure,
        // hence the abort.
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        _path = pattern;
        std::filesystem::create_directories(_path / "Layouts");
        // The temporary stream closes at the end of the statement, so the text is on file before a
        // loader looks for it.
        std::ofstream(_path / "Layouts" / "BenchFrame.json") << Frame();
        std::ofstream(_path / "Layouts" / "BenchWindow.json") << Window();
    }
    ~LayoutFolder() {
        std::error_code ignored;
        // The overload with an error code reports a failed removal without throwing, since an
        // exception leaving a destructor would end the program.
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

void Instantiate(benchmark::State& state, bool fromFile) {
    Engine::Log::SetConsole(false);
    // Declared before the harness, so the files are still there for as long as the loader may read
    // them.
    LayoutFolder folder;
    UI::UiHarness ui(folder.Path());
    for (auto _ : state) {
        // Clearing the cache on each pass makes the loader go back to the files. Without it only
        // the first pass reads them and the rest use the kept template.
        if (fromFile) ui.Loader().ClearCache();
        UI::LayoutResult result = ui.Loader().Instantiate("Layouts/BenchWindow", ui.Root());
        if (!result) {
            state.SkipWithError(result.Error().c_str());
            break;
        }
        // The copy is destroyed on each pass so that the tree under the root doesn't grow, with
        // the clock stopped so that only the making is measured.
        state.PauseTiming();
        ui.GetRuntime().Objects().DestroyNow({result.Root()});
        state.ResumeTiming();
    }
}

void BM_InstantiateWindowLayoutFromFile(benchmark::State& state) { Instantiate(state, true); }
BENCHMARK(BM_InstantiateWindowLayoutFromFile)->Unit(benchmark::kMicrosecond);

void BM_InstantiateWindowLayoutFromTemplate(benchmark::State& state) { Instantiate(state, false); }
BENCHMARK(BM_InstantiateWindowLayoutFromTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
