/*
 * Turns the active nodes' renderers and the contributors' drawing into one sorted list, then
 * paints that list on a target. BuildList fills _list and _cameraClears, and Paint turns both into
 * pixels, so a build has to come before a paint. The render hook picks between them by target: a
 * window is painted when the new list differs from the remembered one, other targets mostly just
 * build. Captures go through the same two steps, so they replace _list and run contributors and
 * overlays once more.
 */
#include "platform/render/RenderSystem.h"

#include "platform/engine/ComponentCast.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/ObjectRegistry.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/PlaceholderNames.h"
#include "platform/render/RendererComponent.h"

#include <utility>
#include <variant>

namespace Render {

namespace {

// An inactive node ends the walk for its whole subtree. A node's own renderers go in before its
// children's, and this becomes the submission order that settles ties when the list is sorted.
void CollectFrom(const Engine::Node& node, std::vector<RendererComponent*>& out) {
    if (!node.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        auto* renderer = Engine::ComponentCast<RendererComponent>(node.ComponentAt(i));
        if (renderer != nullptr && renderer->IsActiveAndEnabled()) out.push_back(renderer);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectFrom(node.Child(i), out);
}

void CollectFrom(const Engine::Scene& scene, std::vector<RendererComponent*>& out) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i) CollectFrom(scene.Root(i), out);
}

}  // namespace

RenderSystem::RenderSystem(Engine::Runtime& runtime, Renderer& renderer, SpriteLibrary* sprites)
    : _runtime(runtime), _renderer(renderer), _sprites(sprites) {
    Camera::SetTargetSize(renderer.Width(), renderer.Height());
    // _hook is the last member declared, so it is destroyed first: the phase callback, which
    // captures this, is gone before the lists it uses. Keep it last when adding members.
    _hook = runtime.AddRenderHook([this] { OnRenderPhase(); });
}

RenderSystem::~RenderSystem() = default;

// The callback list passes no arguments, so the wrapper fetches the current frame from _frame.
// That pointer is set just while BuildList runs the contributors; at other times the wrapper does
// nothing.
Engine::Connection RenderSystem::AddContributor(Contributor contributor) {
    return _contributors.Add([this, contributor = std::move(contributor)] {
        if (_frame != nullptr) contributor(*_frame);
    });
}

Engine::Connection RenderSystem::AddOverlay(std::function<void(Renderer&)> overlay) {
    return _overlays.Add(std::move(overlay));
}

// The cached pointers are used again for as long as the hierarchy revision stands still. The
// active and enabled tests run on a rebuild alone, so a change to either reaches the list once it
// moves the revision.
void RenderSystem::CollectRenderers() {
    // The walk over every node costs more than the drawing of most frames; the list only changes with the trees.
    const std::uint64_t revision = Engine::Node::HierarchyRevision();
    if (_renderersValid && revision == _renderersRevision) return;
    _renderersRevision = revision;
    _renderersValid = true;
    _renderers.clear();
    auto& scenes = _runtime.Scenes();
    for (std::size_t i = 0; i < scenes.LoadedSceneCount(); ++i) CollectFrom(scenes.SceneAt(i), _renderers);
    // The persistent scene comes last, so at equal layer and order its renderers are submitted
    // after those of the loaded scenes.
    CollectFrom(scenes.PersistentScene(), _renderers);
}

void RenderSystem::BuildList(Renderer& target) {
    const int width = target.Width(), height = target.Height();
    // The target may be a capture of another size, so the cameras must learn its size before their
    // projections are read below.
    Camera::SetTargetSize(width, height);
    _list.Clear();
    _cameraClears.clear();

    CollectRenderers();
    for (Camera* camera : Camera::All()) {
        const OrthoProjection projection = camera->Projection();
        // A viewport reaching past the target is cut to it: on a target 800 wide, x 600 with width
        // 400 becomes x 600 with width 200. A camera left with nothing adds neither a clear nor
        // any draws.
        const PixelRect viewport = projection.ViewportPixelRect().Intersect({0, 0, width, height});
        if (viewport.Empty()) continue;
        if (camera->GetClearMode() == Camera::ClearMode::SolidColor)
            _cameraClears.push_back({camera->BackgroundColor(), viewport});
        // A camera that fills the target pushes no clip, so its commands carry none unless a
        // renderer adds its own.
        const bool whole = viewport == PixelRect{0, 0, width, height};
        if (!whole) _list.PushClip(viewport);
        DrawContext context{_list, projection, target.Fonts(), _sprites};
        for (RendererComponent* renderer : _renderers) {
            Engine::ObjectRegistry::Guarded([&] { renderer->Submit(context); });
        }
        if (!whole) _list.PopClip();
    }

    // The frame lives on this stack and holds references into it, so _frame is reset as soon as
    // the contributors have run.
    Frame frame{_list, width, height, Camera::Main(), target.Fonts(), _sprites};
    _frame = &frame;
    _contributors.Run();
    _frame = nullptr;
    // A contributor that left a clip pushed must not clip the next frame's renderers.
    while (_list.CurrentClip()) _list.PopClip();

    // The placeholder pass asks which texts are drawn after a picture, so it needs the final order
    // and must follow the sort.
    _list.Sort();
    if (_sprites != nullptr) PlaceholderNames::Apply(_list, *_sprites, target.Fonts(), {0, 0, width, height});
    _lastCount = _list.Size();
}

// The order is visible: the background covers everything, camera clears go over it, and where two
// viewports overlap the later camera's colour stays.
void RenderSystem::Paint(Renderer& target) {
    target.Clear(_background);
    for (const CameraClear& clear : _cameraClears) target.Clear(clear.color, clear.area);
    target.Draw(_list);
    _overlays.Raise(target);
}

void RenderSystem::DrawScenes(Renderer& target) {
    BuildList(target);
    Paint(target);
}

void RenderSystem::RenderFrame() {
    DrawScenes(_renderer);
    _renderer.Present();
    ++_presented;
    // Not remembered as the window's frame: the next one is drawn whatever it holds.
    _shownValid = false;
}

namespace {

// The texture a command draws, if any.
const Texture* TextureOf(const DrawCommand& command) {
    if (const auto* quad = std::get_if<QuadDraw>(&command.item)) return quad->texture.get();
    if (const MeshDraw* mesh = command.Mesh()) return mesh->texture.get();
    if (const auto* distort = std::get_if<DistortDraw>(&command.item)) return distort->normalMap.get();
    // A text has no texture of its own here, so it counts as version 0 both when remembered and
    // when compared.
    return nullptr;
}

}  // namespace

// A texture can be repainted in place while its command stays equal. Its version gives that away:
// drawn at 3 and now at 4, the frame counts as changed.
bool RenderSystem::SameAsShown() const {
    if (!_shownValid || _renderer.Width() != _shownWidth || _renderer.Height() != _shownHeight ||
        !(_background == _shownBackground) || _cameraClears != _shownClears || !_list.SameDrawing(_shown))
        return false;
    const auto& commands = _list.Commands();
    // Versions are matched by position, which holds because SameDrawing has already accepted the
    // two lists.
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Texture* texture = TextureOf(commands[i]);
        if ((texture != nullptr ? texture->Version() : 0) != _shownVersions[i]) return false;
    }
    return true;
}

// Call it after Paint and before the next build: it reads the versions from _list, then swaps that
// list away. _list is left with older commands, which BuildList clears.
void RenderSystem::RememberShown() {
    _shownVersions.clear();
    for (const DrawCommand& command : _list.Commands()) {
        const Texture* texture = TextureOf(command);
        _shownVersions.push_back(texture != nullptr ? texture->Version() : 0);
    }
    _shownClears = _cameraClears;
    _shownBackground = _background;
    _shownWidth = _renderer.Width();
    _shownHeight = _renderer.Height();
    // The list on show is kept whole; the next frame builds into the other one.
    std::swap(_list, _shown);
    _shownValid = true;
}

void RenderSystem::RenderChangedFrame() {
    // The list is built even when nothing gets painted, so contributors run in each unpaused frame
    // and the comparison has something to judge.
    BuildList(_renderer);
    const bool redraw = _renderer.TakeRedrawRequest();
    // A frame like the one on show changes no pixel: drawing it again only costs the driver's time.
    if (!redraw && _overlays.Count() == 0 && SameAsShown()) return;
    Paint(_renderer);
    _renderer.Present();
    ++_presented;
    RememberShown();
}

void RenderSystem::OnRenderPhase() {
    switch (_renderer.Target()) {
        case RenderTarget::Window:
            // A paused runtime skips the build too, so contributors are not called for a window
            // meanwhile.
            if (!_runtime.IsPaused()) RenderChangedFrame();
            break;
        case RenderTarget::Offscreen:
        case RenderTarget::Null:
            // Nobody looks at these pixels until a capture, which draws for itself.
            if (_drawEveryFrame) RenderFrame();
            else BuildList(_renderer);
            break;
    }
}

// The pixels are read before any Present, since a device need not keep its back buffer after
// presenting.
Image RenderSystem::CaptureFrame() {
    DrawScenes(_renderer);
    return _renderer.ReadPixels();
}

Engine::FileStatus RenderSystem::SaveScreenshot(const std::filesystem::path& file) {
    const Image image = CaptureFrame();
    // Covers both a null target and a failed read, as ReadPixels returns an empty image for each.
    if (image.Empty()) {
        Engine::Log::Warning("No screenshot saved to {0}: the {1} renderer has no pixels", file.string(),
                             ToString(_renderer.Target()));
        return Engine::FileStatus::Failure("No pixels to save to " + file.string());
    }
    auto status = image.SavePng(file);
    if (!status) Engine::Log::Error("Screenshot not saved: {0}", status.Error());
    return status;
}

Image RenderSystem::CaptureOffscreen(int width, int height) {
    RendererSettings settings;
    settings.target = RenderTarget::Offscreen;
    settings.width = width;
    settings.height = height;
    Renderer offscreen(settings, _renderer.Fonts());
    DrawScenes(offscreen);
    Image image = offscreen.ReadPixels();
    // The build set the cameras to the capture's size. Without this, code that asks a camera for
    // positions before the next build would get answers for the wrong target.
    Camera::SetTargetSize(_renderer.Width(), _renderer.Height());
    return image;
}

}  // namespace Render
