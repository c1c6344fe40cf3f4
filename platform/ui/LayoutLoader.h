#pragma once
// Interface trees from layout data: JSON files below a folder (the assets folder; names without the
// extension, "Layouts/CompleteLevelWindow" for Layouts/CompleteLevelWindow.json). A file is one node:
//     {
//       "name": "ConfirmWindow", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0],
//       "components": { "Image": {"color": "#00000080"}, "ConfirmWindow": {"_okButton": "Frame/Ok"} },
//       "children": [
//         { "layout": "Layouts/WindowFrame", "name": "Frame",
//           "overrides": { "Title": {"components": {"Label": {"text": "Sure?"}}} },
//           "children": [ { "name": "Ok", "components": {"Image": {}, "Button": {}} } ] }
//       ]
//     }
// Node keys: name, tag, active (true), anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta,
// offsetMin, offsetMax, scale ([x, y]), rotation (degrees), components (type name → settings, made
// in that order), children. Every node gets a RectTransform.
// A node with "layout" places that file's tree there: its own keys override the placed root's, its
// components' settings merge into the placed ones (objects member by member), its children are
// added after the placed ones, and "overrides" maps paths inside the placed tree ("" the root,
// "Title", "Buttons/Ok") to the same kind of partial node. Placements nest; a cycle is an error, and so
// is a file that expands to more than MaxNodes nodes.
// After the whole tree is built, every reference of the components made (see ComponentRef.h) is
// bound from its component's node; then `beforeActivate` runs (the window factory injects the tree
// there), then the root takes its active flag, so components awake with settings, references and
// injections in place.
// Failures never throw: a file that is missing or does not parse (with its line and column), a
// structure error, an unknown component type, settings that do not read, a reference or member that
// is missing or of the wrong kind each fail with one error naming the file, the node and what is
// wrong; the partial tree is destroyed (at the end of the frame, never activated) and the error is
// logged (by Preload only returned).
#include "platform/engine/Resources.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/LayoutResult.h"
#include "platform/ui/LayoutTemplate.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Node;
class Scene;
}  // namespace Engine

namespace UI {

struct InstantiateOptions {
    // Runs on the new root before it becomes active (and after the references are bound).
    std::function<void(Engine::Node&)> beforeActivate;
};

class LayoutLoader {
public:
    // The most nodes one file may expand to, placed layouts counted in full.
    static constexpr std::size_t MaxNodes = 20000;

    // The registry must outlive the loader.
    LayoutLoader(std::filesystem::path root, const ComponentRegistry& registry);

    const ComponentRegistry& Registry() const { return _registry; }
    const std::filesystem::path& Root() const { return _resources.Root(); }

    // Reads and expands a file, kept for the next call.
    TemplateResult Load(std::string_view name);
    // The same, but a failure is only returned (not logged): for a caller that reports it its own way.
    TemplateResult Preload(std::string_view name);
    void ClearCache() { _cache.clear(); }

    // A new tree under `parent` (its placement local to the parent) or as a root of `scene`.
    LayoutResult Instantiate(std::string_view name, Engine::Node& parent, const InstantiateOptions& options = {});
    LayoutResult Instantiate(std::string_view name, Engine::Scene& scene, const InstantiateOptions& options = {});
    LayoutResult Instantiate(const LayoutTemplate& layout, Engine::Node& parent,
                             const InstantiateOptions& options = {});
    LayoutResult Instantiate(const LayoutTemplate& layout, Engine::Scene& scene,
                             const InstantiateOptions& options = {});

    // A copy of a live tree under `parent` (null: beside the source), its local placement kept. Every
    // component must be of a registered type (the copy reads what the original's fields write);
    // references into the copied tree point into the copy, others keep their target.
    LayoutResult Copy(const Engine::Node& source, Engine::Node* parent, const InstantiateOptions& options = {});

private:
    struct Expansion;

    TemplateResult Expand(std::string_view name, std::vector<std::string>& stack);
    LayoutResult Build(const LayoutTemplate& layout, Engine::Node* parent, Engine::Scene* scene,
                       const InstantiateOptions& options);

    Engine::Resources _resources;
    const ComponentRegistry& _registry;
    std::map<std::string, std::shared_ptr<const LayoutTemplate>, std::less<>> _cache;
};

}  // namespace UI
