/*
 * Keeps one list of registered components, shared by the whole program, and lays out those inside
 * a given subtree on request. A rebuild takes a snapshot of the active ones, sorts it by depth and
 * walks it four times: horizontal sizes, horizontal rects, vertical sizes, vertical rects. Widths
 * are thus set before heights are computed, so a height can depend on its width, as wrapped text
 * does.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/ObjectRegistry.h"
#include "platform/engine/Ref.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace UI {

namespace {

// Built on first use, so a registration during static initialization already finds the list.
std::vector<Engine::Component*>& Registered() {
    static std::vector<Engine::Component*> controllers;
    return controllers;
}

int Depth(const Engine::Node& node) {
    int depth = 0;
    for (const Engine::Node* up = node.Parent(); up != nullptr; up = up->Parent()) ++depth;
    return depth;
}

// Holds a Ref because a step may destroy a component that is still to come; Get then gives null
// and the walks skip it.
struct Entry {
    Engine::Ref<Engine::Component> component;
    int depth;
    bool self;
};

}  // namespace

void LayoutRebuilder::Register(Engine::Component& controller) {
    auto& all = Registered();
    // A second entry would run each layout step twice per rebuild.
    if (std::find(all.begin(), all.end(), &controller) == all.end()) all.push_back(&controller);
}

void LayoutRebuilder::Unregister(Engine::Component& controller) { std::erase(Registered(), &controller); }

std::size_t LayoutRebuilder::RegisteredCount() { return Registered().size(); }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    const Engine::Node& top = root.GetNode();
    std::vector<Entry> entries;
    for (Engine::Component* component : Registered()) {
        const Engine::Node& node = component->GetNode();
        // The root's own controllers take part too, not just those below it.
        if (!component->IsActiveAndEnabled() || (&node != &top && !node.IsChildOf(top))) continue;
        entries.push_back({Engine::Ref<Engine::Component>(component), Depth(node),
                           dynamic_cast<ILayoutSelfController*>(component) != nullptr});
    }
    if (entries.empty()) return;
    // Parents before children; on a node, the self-sizing controllers first.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Depth counts from the top of the hierarchy, but only the differences matter. Ties keep
        // registration order, since the sort is stable.
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.self && !b.self;
    });
    auto topDown = [&](auto&& step) {
        for (const Entry& entry : entries) {
            if (Engine::Component* component = entry.component.Get())
                Engine::ObjectRegistry::Guarded([&] { step(*component); });
        }
    };
    auto bottomUp = [&](auto&& step) {
        // The exact reverse of the sorted order, so children have computed their sizes before a
        // parent sums them up.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (Engine::Component* component = it->component.Get())
                Engine::ObjectRegistry::Guarded([&] { step(*component); });
        }
    };
    bottomUp([](Engine::Component& c) {
        if (auto* element = dynamic_cast<ILayoutElement*>(&c)) element->CalculateLayoutInputHorizontal();
    });
    topDown([](Engine::Component& c) {
        if (auto* controller = dynamic_cast<ILayoutController*>(&c)) controller->SetLayoutHorizontal();
    });
    bottomUp([](Engine::Component& c) {
        if (auto* element = dynamic_cast<ILayoutElement*>(&c)) element->CalculateLayoutInputVertical();
    });
    topDown([](Engine::Component& c) {
        if (auto* controller = dynamic_cast<ILayoutController*>(&c)) controller->SetLayoutVertical();
    });
}

}  // namespace UI
