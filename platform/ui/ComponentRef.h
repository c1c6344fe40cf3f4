#pragma once
// A reference from one component to another node's component (or to the node itself, with
// T = Engine::Node), as layout data gives it: a path from the referring component's node.
//     "content": "Viewport/Content"     a descendant by path
//     "target": ""                      the node itself
//     "label": "../Title"               ".." steps up
//     "closeButton": "CloseButton"      a bare name not found as a path: the first descendant so named
// The loader binds every reference of the components it makes once the whole tree is built (see
// LayoutLoader); code may also Set one directly. After binding it is a handle that cannot dangle.
// LayoutMember<T> is a reference the layout must provide: the load fails, naming the file and the
// member, when its path is missing, leads nowhere, or reaches a node without a T. A view lists its
// members once, in its JSON fields with its settings; records and lists of records may hold more:
//     struct Step { UI::LayoutMember<UI::Label> Text; JSON_FIELDS(Text) };
//     UI::LayoutMember<UI::Button> _closeButton;
//     std::vector<UI::LayoutMember<UI::Image>> _stars;
//     std::vector<Step> _steps;
//     JSON_FIELDS(_closeButton, _stars, _steps)
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/json/Codec.h"
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace UI {

// The readable name of a type, for messages: "UI::Button".
std::string TypeName(const std::type_info& type);

class ComponentRefBase {
public:
    virtual ~ComponentRefBase() = default;

    // The path layout data gave ("" is the node itself); Given() is false when it gave none.
    const std::string& Path() const { return _path; }
    bool Given() const { return _given; }
    void SetPath(std::string path) {
        _path = std::move(path);
        _given = true;
    }
    void ClearPath() {
        _path.clear();
        _given = false;
    }
    bool Required() const { return _required; }

    // Binds to what `node` holds of the kind; false (and unbound) when it holds none.
    virtual bool BindTo(Engine::Node& node) = 0;
    virtual void Unbind() = 0;
    // The node of the bound target; null when unbound or gone.
    virtual Engine::Node* TargetNode() const = 0;
    virtual std::string KindName() const = 0;

    // The node a path leads to from `from` (see above); null when none.
    static Engine::Node* Resolve(Engine::Node& from, std::string_view path);

protected:
    explicit ComponentRefBase(bool required) : _required(required) {}
    ComponentRefBase(const ComponentRefBase&) = default;
    ComponentRefBase& operator=(const ComponentRefBase&) = default;

private:
    std::string _path;
    bool _given = false;
    bool _required;
};

template <class T>
class ComponentRef : public ComponentRefBase {
public:
    ComponentRef() : ComponentRefBase(false) {}
    ComponentRef(T* target) : ComponentRefBase(false) { Set(target); }  // NOLINT: a target converts

    T* Get() const { return _target.Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Set(T* target) { _target = target; }

    bool BindTo(Engine::Node& node) override {
        if constexpr (std::is_same_v<T, Engine::Node>) {
            _target = &node;
            return true;
        } else {
            T* found = node.GetComponent<T>();
            _target = found;
            return found != nullptr;
        }
    }
    void Unbind() override { _target.Reset(); }
    Engine::Node* TargetNode() const override {
        T* target = Get();
        if (target == nullptr) return nullptr;
        if constexpr (std::is_same_v<T, Engine::Node>) {
            return target;
        } else {
            return &target->GetNode();
        }
    }
    std::string KindName() const override { return TypeName(typeid(T)); }

protected:
    explicit ComponentRef(bool required) : ComponentRefBase(required) {}

private:
    Engine::Ref<T> _target;
};

template <class T>
class LayoutMember : public ComponentRef<T> {
public:
    LayoutMember() : ComponentRef<T>(true) {}
};

// In layout data a reference is its path (null or absent: none).
void DecodeRefPath(Json::Reader& reader, ComponentRefBase& value);
void EncodeRefPath(Json::Writer& writer, const ComponentRefBase& value);

template <class T>
void DecodeValue(Json::Reader& reader, ComponentRef<T>& value) {
    DecodeRefPath(reader, value);
}
template <class T>
void EncodeValue(Json::Writer& writer, const ComponentRef<T>& value) {
    EncodeRefPath(writer, value);
}
template <class T>
void DecodeValue(Json::Reader& reader, LayoutMember<T>& value) {
    DecodeRefPath(reader, value);
}
template <class T>
void EncodeValue(Json::Writer& writer, const LayoutMember<T>& value) {
    EncodeRefPath(writer, value);
}

namespace detail {
template <class U>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};
}  // namespace detail

// Calls `visit(name, reference)` for every reference among a record's JSON fields, inside nested
// records and lists too ("_closeButton", "_stars[2]", "_steps[0].Text").
template <class Visit>
class RefVisitor {
public:
    explicit RefVisitor(Visit& visit) : _visit(visit) {}
    template <class U>
    void operator()(std::string_view name, U& field) {
        Walk(std::string(name), field);
    }

private:
    // A nested record's fields, named below its own name.
    struct Nested {
        RefVisitor& outer;
        const std::string& prefix;
        template <class U>
        void operator()(std::string_view name, U& field) {
            outer.Walk(prefix + "." + std::string(name), field);
        }
    };

    template <class U>
    void Walk(const std::string& name, U& field) {
        if constexpr (std::is_base_of_v<ComponentRefBase, U>) {
            _visit(name, static_cast<ComponentRefBase&>(field));
        } else if constexpr (detail::IsVector<U>::value) {
            using Element = typename U::value_type;
            if constexpr (std::is_base_of_v<ComponentRefBase, Element> || Json::Record<Element>) {
                for (std::size_t i = 0; i < field.size(); ++i) Walk(name + "[" + std::to_string(i) + "]", field[i]);
            }
        } else if constexpr (Json::Record<U>) {
            Nested nested{*this, name};
            field.Fields(nested);
        }
    }

    Visit& _visit;
};

}  // namespace UI
