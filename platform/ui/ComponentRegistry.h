#pragma once
// Component types by the names layout data uses: a type's name is its class name without namespaces
// ("Image", "CompleteLevelWindow"). Each type is made with its default constructor and reads its
// settings through its own JSON fields (see platform/json/Fields.h; a key that is none of them, at any
// depth, is refused, so a misspelt setting fails the load); its references (ComponentRef,
// LayoutMember) are found among those fields, inside nested records and lists of records too.
// A type registers itself in its own source file, for every registry the program makes:
//     // CompleteLevelWindow.cpp
//     namespace { const UI::ComponentRegistration<CompleteLevelWindow> registration; }
// (a static library drops object files nothing references, so the game's library is linked whole).
// The interface layer's own types are registered by the constructor. Register<T>() adds a type to one
// registry; two different types under one name are a programming error. RegisterAs<T>(name) puts a
// stand-in under another type's name (tests), replacing what was there.
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/json/Json.h"
#include "platform/ui/ComponentRef.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace UI {

namespace detail {

// The first key of `settings` that is none of the record's fields, nested records and lists of records
// included ("_steps[1].Arow"); "" when there is none.
template <class R>
std::string UnknownSetting(R& record, const Json::Value& settings);

struct SettingsCheck {
    const Json::Value& settings;
    std::vector<std::string_view> names;
    std::string nested;  // the first unknown key found below a field

    template <class U>
    void operator()(std::string_view name, U& field) {
        names.push_back(name);
        const Json::Value* value = settings.Find(name);
        if (value == nullptr || !nested.empty()) return;
        if constexpr (Json::Record<U>) {
            if (value->IsObject()) Below(std::string(name), field, *value);
        } else if constexpr (IsVector<U>::value) {
            using Element = typename U::value_type;
            if constexpr (Json::Record<Element> && std::is_default_constructible_v<Element>) {
                if (!value->IsArray()) return;
                for (std::size_t i = 0; i < value->AsArray().size() && nested.empty(); ++i) {
                    const Json::Value& item = value->AsArray()[i];
                    Element element;  // the list is empty before it is read
                    if (item.IsObject()) Below(std::string(name) + "[" + std::to_string(i) + "]", element, item);
                }
            }
        }
    }

    template <class U>
    void Below(const std::string& path, U& record, const Json::Value& value) {
        const std::string unknown = UnknownSetting(record, value);
        if (!unknown.empty()) nested = path + "." + unknown;
    }
};

template <class R>
std::string UnknownSetting(R& record, const Json::Value& settings) {
    SettingsCheck check{settings, {}, {}};
    record.Fields(check);
    if (!check.nested.empty()) return check.nested;
    for (const auto& [key, value] : settings.AsObject()) {
        bool known = false;
        for (std::string_view name : check.names) known = known || name == key;
        if (!known) return key;
    }
    return {};
}

}  // namespace detail

class ComponentRegistry {
public:
    using RefVisit = std::function<void(const std::string& name, ComponentRefBase& reference)>;

    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        std::function<Engine::Component&(Engine::Node&)> create;
        // Reads settings into a component of this type; a failed result names the field.
        std::function<Json::Result(Engine::Component&, const Json::Value&)> read;
        std::function<Json::Value(const Engine::Component&)> write;
        std::function<void(Engine::Component&, const RefVisit&)> visitReferences;
        // After a copy made through write and read: what the fields do not carry (pictures made at run time).
        std::function<void(const Engine::Component&, Engine::Component&)> afterCopy;
    };

    // The interface's own types and every type registered by the program.
    ComponentRegistry();

    template <class T>
    void Register(std::function<void(const T&, T&)> afterCopy = {});
    template <class T>
    void RegisterAs(std::string name);

    // "Tidewell::InfoWindow" gives "InfoWindow".
    static std::string NameOf(const std::type_info& type);
    // Called by ComponentRegistration before main.
    static void AddProgramType(void (*add)(ComponentRegistry&));

    const Entry* Find(std::string_view name) const;
    const Entry* Find(const std::type_info& type) const;
    std::vector<std::string> Names() const;

private:
    template <class T>
    static Entry MakeEntry(std::string name);
    void Add(Entry entry, bool replace);

    std::map<std::string, std::shared_ptr<const Entry>, std::less<>> _byName;
    std::map<std::type_index, std::shared_ptr<const Entry>> _byType;
};

// Registers T for every registry of the program; see above.
template <class T>
class ComponentRegistration {
public:
    // `afterCopy` restores what the fields do not carry when a made component is copied.
    explicit ComponentRegistration(void (*afterCopy)(const T&, T&) = nullptr) {
        _afterCopy = afterCopy;
        ComponentRegistry::AddProgramType([](ComponentRegistry& registry) {
            registry.Register<T>(_afterCopy ? std::function<void(const T&, T&)>(_afterCopy)
                                            : std::function<void(const T&, T&)>());
        });
    }

private:
    static inline void (*_afterCopy)(const T&, T&) = nullptr;
};

template <class T>
void ComponentRegistry::Register(std::function<void(const T&, T&)> afterCopy) {
    Entry entry = MakeEntry<T>(NameOf(typeid(T)));
    if (afterCopy) {
        entry.afterCopy = [afterCopy = std::move(afterCopy)](const Engine::Component& from, Engine::Component& to) {
            afterCopy(static_cast<const T&>(from), static_cast<T&>(to));
        };
    }
    Add(std::move(entry), false);
}

template <class T>
void ComponentRegistry::RegisterAs(std::string name) {
    Add(MakeEntry<T>(std::move(name)), true);
}

template <class T>
ComponentRegistry::Entry ComponentRegistry::MakeEntry(std::string name) {
    static_assert(std::is_base_of_v<Engine::Component, T>, "only components can be registered");
    static_assert(std::is_default_constructible_v<T>, "layout data makes components with their default constructor");
    Entry entry;
    entry.name = std::move(name);
    entry.type = typeid(T);
    entry.create = [](Engine::Node& node) -> Engine::Component& { return node.AddComponent<T>(); };
    entry.read = [](Engine::Component& component, const Json::Value& settings) -> Json::Result {
        if constexpr (Json::Record<T>) {
            // A misspelt setting would be silently ignored: refuse it.
            if (settings.IsObject()) {
                const std::string unknown = detail::UnknownSetting(static_cast<T&>(component), settings);
                if (!unknown.empty()) return Json::Result::Failure("unknown setting \"" + unknown + "\"");
            }
            return Json::FromValue(settings, static_cast<T&>(component));
        } else {
            if (settings.Size() > 0) return Json::Result::Failure("this component has no settings");
            return {};
        }
    };
    entry.write = [](const Engine::Component& component) -> Json::Value {
        if constexpr (Json::Record<T>) {
            return Json::ToValue(static_cast<const T&>(component));
        } else {
            return Json::Value::MakeObject();
        }
    };
    entry.visitReferences = [](Engine::Component& component, const RefVisit& visit) {
        if constexpr (Json::Record<T>) {
            RefVisitor<const RefVisit> visitor(visit);
            static_cast<T&>(component).Fields(visitor);
        }
    };
    return entry;
}

}  // namespace UI
