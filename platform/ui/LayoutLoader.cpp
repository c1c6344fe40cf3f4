/*
 * Turns layout files into node trees in two stages, and copies live trees. Expand reads a file,
 * resolves the layouts it places and their overrides through Expansion, and caches the result as
 * an immutable template. Build then lets Builder create nodes and components from a template, and
 * binds component references once the whole tree exists. Copy does the same from a live tree with
 * Copier, moving references inside the tree over to the copy. Both keep the new root inactive
 * until everything is in place, and destroy it on failure.
 */
#include "platform/ui/LayoutLoader.h"

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/json/Json.h"
#include "platform/ui/JsonCodecs.h"
#include "platform/ui/RectTransform.h"

#include <array>
#include <optional>
#include <set>
#include <typeinfo>
#include <unordered_map>

namespace UI {

namespace {

// Counts layouts being expanded at the same time, one inside another: with 16 already open,
// opening another file is refused.
constexpr std::size_t MaxNesting = 16;

// Merge accepts these keys as plain node fields and refuses unknown ones. The list must stay in
// step with the members of NodeFields: a member missing here could not be set from a file.
constexpr std::array<std::string_view, 12> FieldKeys = {
    "name",      "tag",       "active",    "anchorMin", "anchorMax", "pivot", "anchoredPosition",
    "sizeDelta", "offsetMin", "offsetMax", "scale",     "rotation"};

bool IsFieldKey(std::string_view key) {
    for (std::string_view known : FieldKeys) {
        if (key == known) return true;
    }
    return false;
}

// The typed form of a node's fields, read when the node is built. The optional members tell a key
// that was left out from one that was given, so that Builder leaves the node's own value alone
// when a key is absent.
struct NodeFields {
    std::string name = "Node";
    std::string tag;
    bool active = true;
    std::optional<Render::Vector2> anchorMin;
    std::optional<Render::Vector2> anchorMax;
    std::optional<Render::Vector2> pivot;
    std::optional<Render::Vector2> anchoredPosition;
    std::optional<Render::Vector2> sizeDelta;
    std::optional<Render::Vector2> offsetMin;
    std::optional<Render::Vector2> offsetMax;
    std::optional<Render::Vector2> scale;
    std::optional<float> rotation;
    JSON_FIELDS(name, tag, active, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, offsetMin, offsetMax,
                scale, rotation)
};

// Objects merge member by member; anything else replaces.
void DeepMerge(Json::Value& into, const Json::Value& patch) {
    if (!into.IsObject() || !patch.IsObject()) {
        into = patch;
        return;
    }
    for (const auto& [key, value] : patch.AsObject()) {
        Json::Value* existing = into.Find(key);
        // Patching {"a": {"x": 1, "y": 2}} with {"a": {"y": 3}} keeps x and gives y = 3. A list is
        // not merged: the patch's list takes the place of the old one.
        if (existing != nullptr && existing->IsObject() && value.IsObject()) {
            DeepMerge(*existing, value);
        } else {
            into[key] = value;
        }
    }
}

// Walks down from the root by child name. Empty parts are skipped, so an empty path is the root
// itself and "A//B" equals "A/B". Among siblings of the same name the first one is taken, and a
// name that is not found gives null.
NodeDescription* FindDescription(NodeDescription& root, std::string_view path) {
    NodeDescription* node = &root;
    std::string_view rest = path;
    while (node != nullptr && !rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty()) continue;
        NodeDescription* next = nullptr;
        for (NodeDescription& child : node->children) {
            if (child.Name() == part) {
                next = &child;
                break;
            }
        }
        node = next;
    }
    return node;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

// Reads the name from the raw fields, so it follows overrides that rename the node. It is empty
// when the name is missing or is not a string.
std::string NodeDescription::Name() const {
    const Json::Value* name = fields.Find("name");
    return name != nullptr && name->IsString() ? name->AsString() : std::string();
}

// Counts the node itself and its whole subtree, so a leaf counts as 1.
std::size_t NodeDescription::Count() const {
    std::size_t count = 1;
    for (const NodeDescription& child : children) count += child.Count();
    return count;
}

// Reading files into node descriptions.
struct LayoutLoader::Expansion {
    LayoutLoader& loader;
    std::vector<std::string>& stack;
    const std::string& rootFile;
    // Holds the first failure; later ones do not replace it, so the message names the original
    // cause.
    std::string error;
    // Running total for the file being expanded, including the nodes of the templates it places.
    std::size_t nodes = 0;

    // Returns false so that callers can report and leave in one statement.
    bool Fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return false;
    }

    // Placements multiply: a few small files can describe billions of nodes. Counted before they are made.
    bool Count(std::size_t added) {
        // If C is a single node, B has a root and ten C, and A has a root and ten B, then B counts
        // 11 and A counts 1 + 10 * 11 = 111. Each further level multiplies again.
        nodes += added;
        if (nodes <= MaxNodes) return true;
        return Fail(rootFile + ": more than " + std::to_string(MaxNodes) + " nodes");
    }

    // `where` names the node for messages ("Window/Frame").
    bool Node(const Json::Value& value, const std::string& file, const std::string& where, NodeDescription& out) {
        if (!value.IsObject()) return Fail(file + ": node " + Quoted(where) + " is not an object");
        if (const Json::Value* layout = value.Find("layout")) {
            if (!layout->IsString()) return Fail(file + ": node " + Quoted(where) + ": \"layout\" is not a name");
            // Goes through the loader with the same stack, which is how nested placements share
            // the cache and how cycles are noticed. Each level adds its own place to an error, so
            // the message leads from the cause out to the outermost file.
            TemplateResult placed = loader.Expand(layout->AsString(), stack);
            if (!placed) return Fail(placed.Error() + " (placed by " + file + " at " + Quoted(where) + ")");
            if (!Count(placed.Template()->NodeCount())) return false;
            // A copy, because the template is shared through the cache and the changes below
            // belong to this placement alone.
            out = placed.Template()->Root();
            if (const Json::Value* overrides = value.Find("overrides")) {
                if (!overrides->IsObject())
                    return Fail(file + ": node " + Quoted(where) + ": \"overrides\" is not an object");
                for (const auto& [path, patch] : overrides->AsObject()) {
                    // Overrides act on the placed tree before the placement's own keys are merged.
                    // They therefore cannot reach children that the placement adds, and the
                    // placement's own keys win on the root. An override that changes a name also
                    // changes the path by which later overrides find that node.
                    NodeDescription* target = FindDescription(out, path);
                    if (target == nullptr) {
                        return Fail(file + ": override " + Quoted(path) + " at " + Quoted(where) +
                                    ": no such node in " + layout->AsString());
                    }
                    if (!Merge(*target, patch, file, where + "/" + path, false)) return false;
                }
            }
            // The placing node's remaining keys go over the template's root: fields replace,
            // components merge and children are added after the template's own.
            return Merge(out, value, file, where, true);
        }
        if (!Count(1)) return false;
        out = NodeDescription{};
        out.file = file;
        out.fields = Json::Value::MakeObject();
        return Merge(out, value, file, where, false);
    }

    // Puts a node description (or a partial one) over `description`.
    bool Merge(NodeDescription& description, const Json::Value& patch, const std::string& file,
               const std::string& where, bool placement) {
        if (!patch.IsObject()) return Fail(file + ": node " + Quoted(where) + " is not an object");
        for (const auto& [key, value] : patch.AsObject()) {
            if (key == "layout" || key == "overrides") {
                // Node has already dealt with both keys for a placement. Anywhere else, such as in
                // an override's patch, they are an error.
                if (placement) continue;
                return Fail(file + ": node " + Quoted(where) + ": " + Quoted(key) +
                            " is only allowed where a layout is placed");
            }
            if (key == "components") {
                if (!value.IsObject())
                    return Fail(file + ": node " + Quoted(where) + ": \"components\" is not an object");
                for (const auto& [type, settings] : value.AsObject()) {
                    if (!settings.IsObject() && !settings.IsNull()) {
                        return Fail(file + ": node " + Quoted(where) + ": settings of " + type + " are not an object");
                    }
                    // A null in place of settings still adds the component, with no settings
                    // given.
                    const Json::Value given = settings.IsNull() ? Json::Value::MakeObject() : settings;
                    NodeDescription::ComponentDescription* existing = nullptr;
                    for (auto& component : description.components) {
                        if (component.type == type) existing = &component;
                    }
                    // Components are matched by type, so a patch changes the settings of a
                    // component already there instead of adding a second one. The file is updated
                    // too, so later errors point at the file that touched it last.
                    if (existing != nullptr) {
                        DeepMerge(existing->settings, given);
                        existing->file = file;
                    } else {
                        description.components.push_back({type, given, file});
                    }
                }
            } else if (key == "children") {
                if (!value.IsArray()) return Fail(file + ": node " + Quoted(where) + ": \"children\" is not a list");
                for (std::size_t i = 0; i < value.AsArray().size(); ++i) {
                    const Json::Value& child = value.AsArray()[i];
                    const Json::Value* name = child.IsObject() ? child.Find("name") : nullptr;
                    // A child without a usable name is shown by its index within this list, such
                    // as "Window/#2".
                    const std::string childWhere =
                        where + "/" +
                        (name != nullptr && name->IsString() ? name->AsString() : "#" + std::to_string(i));
                    NodeDescription made;
                    if (!Node(child, file, childWhere, made)) return false;
                    // Children are appended, not matched by name with existing ones; an existing
                    // child of a placed layout is changed through "overrides".
                    description.children.push_back(std::move(made));
                }
            } else if (IsFieldKey(key)) {
                // Replaces the whole value, with no merging inside it. Its type is not checked
                // until Builder reads the fields.
                description.fields[key] = value;
            } else {
                return Fail(file + ": node " + Quoted(where) + ": unknown key " + Quoted(key));
            }
        }
        return true;
    }
};

LayoutLoader::LayoutLoader(std::filesystem::path root, const ComponentRegistry& registry)
    : _resources(std::move(root)), _registry(registry) {}

TemplateResult LayoutLoader::Load(std::string_view name) {
    TemplateResult result = Preload(name);
    if (!result) Engine::Log::Error("Layout not loaded: {0}", result.Error());
    return result;
}

// Returns the failure without logging it, unlike Load, and starts with an empty stack since no
// layout is open yet.
TemplateResult LayoutLoader::Preload(std::string_view name) {
    std::vector<std::string> stack;
    return Expand(name, stack);
}

TemplateResult LayoutLoader::Expand(std::string_view name, std::vector<std::string>& stack) {
    // Layouts enter the cache only after they have expanded completely, so a hit cannot be part of
    // an open cycle. Failures are not stored, and asking again reads the file again.
    if (auto cached = _cache.find(name); cached != _cache.end()) return TemplateResult::Success(cached->second);
    for (const std::string& open : stack) {
        // If A places B and B places A, the stack holds A and B when A is asked for again, and the
        // message shows "A -> B -> A".
        if (open == name) {
            std::string chain;
            for (const std::string& step : stack) chain += step + " -> ";
            return TemplateResult::Failure("Layout cycle: " + chain + std::string(name));
        }
    }
    if (stack.size() >= MaxNesting) return TemplateResult::Failure("Layouts nested too deep at " + std::string(name));

    auto path = _resources.Find(name);
    if (!path) return TemplateResult::Failure(path.Error());
    std::error_code ignored;
    const std::string file = std::filesystem::relative(path.Value(), _resources.Root(), ignored).generic_string();
    auto text = Engine::Files::ReadText(path.Value());
    if (!text) return TemplateResult::Failure(file + ": " + text.Error());
    Json::Value document;
    if (Json::Result parsed = Json::Read(text.Value(), document); !parsed)
        return TemplateResult::Failure(file + ": " + parsed.Error());

    // The name is on the stack only while its contents are expanded. It is taken off before the
    // result is checked, so the caller's stack is restored on failure as well.
    stack.emplace_back(name);
    Expansion expansion{*this, stack, file, {}};
    // The last part of the name, "Confirm" for "dialogs/Confirm", labels the root in messages and
    // names it below when the file does not.
    const std::string stem = std::filesystem::path(std::string(name)).filename().string();
    NodeDescription root;
    const bool expanded = expansion.Node(document, file, stem, root);
    stack.pop_back();
    if (!expanded) return TemplateResult::Failure(expansion.error);
    if (root.Name().empty()) root.fields["name"] = stem;
    // Const and shared: later loads of the same name get this object, so instances are built from
    // it without changing it.
    auto layout = std::make_shared<const LayoutTemplate>(std::string(name), file, std::move(root));
    _cache.emplace(std::string(name), layout);
    return TemplateResult::Success(std::move(layout));
}

namespace {

// Creates the nodes and components of one template. Node must have finished for the whole tree
// before Bind is called; after a failure in either, Error has the message and the caller discards
// the tree.
class Builder {
public:
    explicit Builder(const ComponentRegistry& registry) : _registry(registry) {}

    const std::string& Error() const { return _error; }

    bool Fail(std::string message) {
        if (_error.empty()) _error = std::move(message);
        return false;
    }

    // A created component waiting to have its references bound, with the file and node path that
    // Bind needs for its messages.
    struct Made {
        Engine::Ref<Engine::Component> component;
        const ComponentRegistry::Entry* entry;
        std::string file;
        std::string where;
    };

    // Builds one node and then its subtree. The active flag is handed back instead of applied, so
    // the caller can switch the node off after everything below it has been made.
    bool Node(const NodeDescription& description, Engine::Node& node, const std::string& parentWhere, bool& active) {
        NodeFields fields;
        // The fields may fail to read, so this path for the error message uses the raw name
        // instead of the decoded one.
        const std::string guess = parentWhere.empty() ? description.Name() : parentWhere + "/" + description.Name();
        if (Json::Result read = Json::FromValue(description.fields, fields); !read) {
            return Fail(description.file + ": node " + Quoted(guess) + ": " + read.Error());
        }
        const std::string where = parentWhere.empty() ? fields.name : parentWhere + "/" + fields.name;
        node.SetName(fields.name);
        if (!fields.tag.empty()) node.SetTag(fields.tag);
        active = fields.active;
        if (fields.scale) node.SetLocalScale({fields.scale->x, fields.scale->y, 1});
        if (fields.rotation) node.SetLocalRotation(*fields.rotation);

        RectTransform& rect = RectTransform::Ensure(node);
        if (fields.anchorMin || fields.anchorMax) {
            // Both anchors are set together; when only one is given, the other keeps the value the
            // rect has now.
            rect.SetAnchors(fields.anchorMin.value_or(rect.AnchorMin()), fields.anchorMax.value_or(rect.AnchorMax()));
        }
        if (fields.pivot) rect.SetPivot(*fields.pivot);
        if (fields.sizeDelta) rect.SetSizeDelta(*fields.sizeDelta);
        if (fields.anchoredPosition) rect.SetAnchoredPosition(*fields.anchoredPosition);
        // The offsets are applied last, after anchors, pivot, size and position, so they have the
        // final word when a file gives both forms.
        if (fields.offsetMin) rect.SetOffsetMin(*fields.offsetMin);
        if (fields.offsetMax) rect.SetOffsetMax(*fields.offsetMax);

        for (const NodeDescription::ComponentDescription& component : description.components) {
            const ComponentRegistry::Entry* entry = _registry.Find(component.type);
            // Tested before the unknown-type check, so this mistake gets its own explanation
            // whether or not the type is registered.
            if (component.type == "RectTransform") {
                return Fail(component.file + ": node " + Quoted(where) +
                            ": the rect transform's settings are keys of the node, not a component");
            }
            if (entry == nullptr) {
                return Fail(component.file + ": node " + Quoted(where) + ": unknown component type " +
                            Quoted(component.type));
            }
            Engine::Component& made = entry->create(node);
            if (Json::Result read = entry->read(made, component.settings); !read) {
                return Fail(component.file + ": " + component.type + " on " + Quoted(where) + ": " + read.Error());
            }
            // Binding has to wait, because a reference may lead to a node that has not been
            // created yet.
            _made.push_back({Engine::Ref<Engine::Component>(made), entry, component.file, where});
        }
        for (const NodeDescription& childDescription : description.children) {
            Engine::Node& child = node.CreateChild(childDescription.Name().empty() ? "Node" : childDescription.Name());
            bool childActive = true;
            if (!Node(childDescription, child, where, childActive)) return false;
            if (!childActive) child.SetActive(false);
        }
        return true;
    }

    // Binds every reference from its component's node.
    bool Bind() {
        for (const Made& made : _made) {
            Engine::Component* component = made.component.Get();
            // A component that no longer exists by now has nothing to bind and is passed over.
            if (component == nullptr) continue;
            made.entry->visitReferences(*component, [&](const std::string& name, ComponentRefBase& reference) {
                // The visitor cannot stop the visit, so after the first error the remaining
                // references are passed over here.
                if (!_error.empty()) return;
                const std::string subject =
                    made.file + ": " + made.entry->name + " on " + Quoted(made.where) + ": member " + name;
                // A reference without a path is an error only if it is required; an optional one
                // stays unbound.
                if (!reference.Given()) {
                    if (reference.Required())
                        Fail(subject + " is not set (expected a path to a " + reference.KindName() + ")");
                    return;
                }
                // Paths are resolved starting from the node that carries the component, not from
                // the layout's root.
                Engine::Node* target = ComponentRefBase::Resolve(component->GetNode(), reference.Path());
                if (target == nullptr) {
                    Fail(subject + ": no node at " + Quoted(reference.Path()));
                    return;
                }
                if (!reference.BindTo(*target)) {
                    Fail(subject + ": " + Quoted(reference.Path()) + " has no " + reference.KindName());
                }
            });
            if (!_error.empty()) return false;
        }
        return true;
    }

private:
    const ComponentRegistry& _registry;
    std::vector<Made> _made;
    std::string _error;
};

void Discard(Engine::Node& root) { Engine::Destroy(root); }

}  // namespace

// Shared by the Instantiate overloads. The new root goes under the parent if there is one;
// otherwise the scene is used and must not be null.
LayoutResult LayoutLoader::Build(const LayoutTemplate& layout, Engine::Node* parent, Engine::Scene* scene,
                                 const InstantiateOptions& options) {
    const std::string name = layout.Root().Name();
    Engine::Node& root = parent != nullptr ? parent->CreateChild(name) : scene->CreateNode(name);
    // Kept inactive while it is built, so no part of the tree is active in the scene before its
    // settings are read and its references bound.
    root.SetActive(false);
    Builder builder(_registry);
    bool active = true;
    if (!builder.Node(layout.Root(), root, "", active) || !builder.Bind()) {
        Discard(root);
        Engine::Log::Error("Layout not instantiated: {0}", builder.Error());
        return LayoutResult::Failure(builder.Error());
    }
    // The caller's chance to fill in the finished tree: references are bound, but the root is
    // still inactive. After that the root takes the active state the layout gives it.
    if (options.beforeActivate) options.beforeActivate(root);
    root.SetActive(active);
    return LayoutResult::Success(root);
}

LayoutResult LayoutLoader::Instantiate(const LayoutTemplate& layout, Engine::Node& parent,
                                       const InstantiateOptions& options) {
    return Build(layout, &parent, nullptr, options);
}

LayoutResult LayoutLoader::Instantiate(const LayoutTemplate& layout, Engine::Scene& scene,
                                       const InstantiateOptions& options) {
    return Build(layout, nullptr, &scene, options);
}

LayoutResult LayoutLoader::Instantiate(std::string_view name, Engine::Node& parent, const InstantiateOptions& options) {
    TemplateResult layout = Load(name);
    // Load has already logged the reason, so it is only passed on here.
    if (!layout) return LayoutResult::Failure(layout.Error());
    return Build(*layout.Template(), &parent, nullptr, options);
}

LayoutResult LayoutLoader::Instantiate(std::string_view name, Engine::Scene& scene, const InstantiateOptions& options) {
    TemplateResult layout = Load(name);
    if (!layout) return LayoutResult::Failure(layout.Error());
    return Build(*layout.Template(), nullptr, &scene, options);
}

namespace {

// Copies a live tree in two steps: Node makes the nodes and components and remembers what each was
// made from, then Remap sets the references. Remap needs the complete node map, so it comes after
// Node has returned for the root.
class Copier {
public:
    Copier(const ComponentRegistry& registry, const Engine::Node& copyRoot)
        : _registry(registry), _copyRoot(copyRoot) {}

    const std::string& Error() const { return _error; }

    bool Node(const Engine::Node& from, Engine::Node& to) {
        // Recorded for nodes without components too, since a reference can lead to any node of the
        // tree.
        _nodes[&from] = &to;
        to.SetTag(from.Tag());
        to.SetLocalPosition(from.LocalPosition());
        to.SetLocalRotation(from.LocalRotation());
        to.SetLocalScale(from.LocalScale());
        for (std::size_t i = 0; i < from.ComponentCount(); ++i) {
            const Engine::Component& component = from.ComponentAt(i);
            // The rect transform is copied by hand because it belongs to the node's own keys and
            // is not created through the registry, just as Builder refuses it as a component.
            if (const auto* rect = dynamic_cast<const RectTransform*>(&component)) {
                RectTransform& copy = RectTransform::Ensure(to);
                copy.SetAnchors(rect->AnchorMin(), rect->AnchorMax());
                copy.SetPivot(rect->Pivot());
                copy.SetSizeDelta(rect->SizeDelta());
                copy.SetAnchoredPosition(rect->AnchoredPosition());
                continue;
            }
            // Looks up the component's actual type, not its base class. An unregistered type fails
            // the whole copy, so a component is not silently left out.
            const ComponentRegistry::Entry* entry = _registry.Find(typeid(component));
            if (entry == nullptr) {
                _error = "Cannot copy " + from.Path() + ": " + TypeName(typeid(component)) +
                         " is not a registered component";
                return false;
            }
            Engine::Component& made = entry->create(to);
            // Settings travel through the same JSON form that layout files use. State that is not
            // written there is left to the type's afterCopy, if it has one.
            if (Json::Result read = entry->read(made, entry->write(component)); !read) {
                _error = "Cannot copy " + entry->name + " on " + from.Path() + ": " + read.Error();
                return false;
            }
            if (!component.Enabled()) made.SetEnabled(false);
            if (entry->afterCopy) entry->afterCopy(component, made);
            _pairs.push_back({&component, &made, entry});
        }
        for (std::size_t i = 0; i < from.ChildCount(); ++i) {
            const Engine::Node& child = from.Child(i);
            // Copying a node into itself puts the new root among the source's children before the
            // walk begins. Without this test the copy would be copied into itself without end. It
            // is made at each level, so a parent deeper inside the source works as well.
            if (&child == &_copyRoot) continue;  // a copy made inside its own source
            Engine::Node& copy = to.CreateChild(child.Name());
            if (!Node(child, copy)) return false;
            if (!child.ActiveSelf()) copy.SetActive(false);
        }
        return true;
    }

    // References into the copied tree move to the copy; others keep their target.
    void Remap() {
        for (const Pair& pair : _pairs) {
            std::vector<ComponentRefBase*> sources, copies;
            pair.entry->visitReferences(
                const_cast<Engine::Component&>(*pair.from),
                [&](const std::string&, ComponentRefBase& reference) { sources.push_back(&reference); });
            pair.entry->visitReferences(
                *pair.to, [&](const std::string&, ComponentRefBase& reference) { copies.push_back(&reference); });
            // Sources and copies are paired by position, which relies on visitReferences giving
            // the references of one component type in the same order for both objects.
            for (std::size_t i = 0; i < sources.size() && i < copies.size(); ++i) {
                Engine::Node* target = sources[i]->TargetNode();
                if (target == nullptr) continue;
                const auto mapped = _nodes.find(target);
                // A target found in the map lies inside the copied tree and is replaced by its
                // counterpart. One outside the tree is bound as it is, so both components share
                // it.
                copies[i]->BindTo(mapped != _nodes.end() ? *mapped->second : *target);
            }
        }
    }

private:
    struct Pair {
        const Engine::Component* from;
        Engine::Component* to;
        const ComponentRegistry::Entry* entry;
    };

    const ComponentRegistry& _registry;
    const Engine::Node& _copyRoot;
    std::unordered_map<const Engine::Node*, Engine::Node*> _nodes;
    std::vector<Pair> _pairs;
    std::string _error;
};

}  // namespace

LayoutResult LayoutLoader::Copy(const Engine::Node& source, Engine::Node* parent, const InstantiateOptions& options) {
    // Without a parent the copy is placed beside its source, and a source that is itself at the
    // top gives a new top-level node in the same scene.
    if (parent == nullptr) parent = source.Parent();
    Engine::Node& root =
        parent != nullptr ? parent->CreateChild(source.Name()) : source.GetScene().CreateNode(source.Name());
    root.SetActive(false);
    Copier copier(_registry, root);
    if (!copier.Node(source, root)) {
        Discard(root);
        Engine::Log::Error("Layout not copied: {0}", copier.Error());
        return LayoutResult::Failure(copier.Error());
    }
    copier.Remap();
    if (options.beforeActivate) options.beforeActivate(root);
    // Takes the source's own flag, not whether its ancestors are active, so a copy of a node under
    // a hidden parent is not itself switched off.
    root.SetActive(source.ActiveSelf());
    return LayoutResult::Success(root);
}

}  // namespace UI
