/*
 * Keeps the table that maps layout names and C++ types to the functions that make, read, write and
 * copy components. Registrations made during static initialization collect in one program-wide
 * list, and each new registry replays that list after adding the interface's own types. Both
 * lookups share one entry per registration, and Add keeps them in step.
 */
#include "platform/ui/ComponentRegistry.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <stdexcept>

namespace UI {

namespace {

// Serves as the afterCopy step for the selectable types below; it runs once the fields have been
// copied.
template <class T>
void CopySpriteState(const T& from, T& to) {
    to.SetSpriteState(from.GetSpriteState());
}

// Filled before main by the registrations beside the types.
std::vector<void (*)(ComponentRegistry&)>& ProgramTypes() {
    // A function-local static is built on first use, so registrations in other source files can
    // add to it whatever order static initialization takes.
    static std::vector<void (*)(ComponentRegistry&)> types;
    return types;
}

}  // namespace

ComponentRegistry::ComponentRegistry() {
    Register<Canvas>();
    Register<CanvasScaler>();
    Register<CanvasGroup>();
    Register<GraphicRaycaster>();
    Register<RectMask>();
    Register<Image>([](const Image& from, Image& to) { to.CopySpritesFrom(from); });
    Register<Label>();
    Register<Button>(&CopySpriteState<Button>);
    Register<Toggle>(&CopySpriteState<Toggle>);
    Register<Slider>(&CopySpriteState<Slider>);
    Register<Scrollbar>(&CopySpriteState<Scrollbar>);
    Register<InputField>(&CopySpriteState<InputField>);
    Register<ScrollRect>();
    Register<LayoutElement>();
    Register<VerticalLayoutGroup>();
    Register<HorizontalLayoutGroup>();
    Register<GridLayoutGroup>();
    Register<ContentSizeFitter>();
    // Runs last, so a program type that reuses a name from above makes Add throw. Types added to
    // the list later do not reach this registry.
    for (auto add : ProgramTypes()) add(*this);
}

void ComponentRegistry::AddProgramType(void (*add)(ComponentRegistry&)) { ProgramTypes().push_back(add); }

std::string ComponentRegistry::NameOf(const std::type_info& type) {
    // Drop namespaces and enclosing classes outside template arguments: "A::B<C::D>" gives "B<C::D>".
    const std::string full = TypeName(type);
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        // Brackets hide the separators inside them. In "(anonymous namespace)::Foo" the depth is
        // back to 0 at the "::" at index 21, so start becomes 23 and "Foo" remains.
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

void ComponentRegistry::Add(Entry entry, bool replace) {
    auto shared = std::make_shared<const Entry>(std::move(entry));
    if (auto old = _byName.find(shared->name); old != _byName.end()) {
        // Registering the same type again is allowed and swaps in the new entry; only a different
        // type under the name is refused, unless replacing.
        if (!replace && old->second->type != shared->type) {
            throw std::logic_error("Two component types are named " + shared->name);
        }
        // Otherwise a lookup by the replaced type would still find the old entry. This must
        // precede the writes below, or re-registering a type would erase its new entry.
        _byType.erase(old->second->type);
    }
    _byType[shared->type] = shared;
    _byName[shared->name] = shared;
}

// The caller borrows the entry and must not hold it past its replacement or the registry's life.
const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found != _byName.end() ? found->second.get() : nullptr;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::type_info& type) const {
    const auto found = _byType.find(std::type_index(type));
    return found != _byType.end() ? found->second.get() : nullptr;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    // Names come out in sorted order because the map is ordered by name.
    for (const auto& [name, entry] : _byName) names.push_back(name);
    return names;
}

}  // namespace UI
