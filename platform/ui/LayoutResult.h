#pragma once
// What loading or instantiating a layout gives: the new tree's root, or one error that names the
// file and what is wrong in it. The caller must look at it.
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <string>

namespace UI {

class LayoutTemplate;

class [[nodiscard]] LayoutResult {
public:
    static LayoutResult Success(Engine::Node& root) {
        LayoutResult result;
        result._root = root;
        return result;
    }
    static LayoutResult Failure(std::string error) {
        LayoutResult result;
        result._error = std::move(error);
        return result;
    }

    bool Ok() const { return _error.empty(); }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return _error; }
    // Null after a failure (or once the tree was destroyed).
    Engine::Node* Root() const { return _root.Get(); }
    template <class T>
    T* RootComponent() const {
        return _root ? _root->GetComponent<T>() : nullptr;
    }

private:
    Engine::Ref<Engine::Node> _root;
    std::string _error;
};

class [[nodiscard]] TemplateResult {
public:
    static TemplateResult Success(std::shared_ptr<const LayoutTemplate> layout) {
        TemplateResult result;
        result._template = std::move(layout);
        return result;
    }
    static TemplateResult Failure(std::string error) {
        TemplateResult result;
        result._error = std::move(error);
        return result;
    }

    bool Ok() const { return _error.empty(); }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return _error; }
    const std::shared_ptr<const LayoutTemplate>& Template() const { return _template; }

private:
    std::shared_ptr<const LayoutTemplate> _template;
    std::string _error;
};

}  // namespace UI
