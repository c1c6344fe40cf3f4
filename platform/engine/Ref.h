#pragma once
// Handles that cannot dangle. A Referable object (every Node and Component) hands out Ref<T>s;
// once the object is destroyed every Ref to it resolves to null instead of pointing at freed memory.
//     Engine::Ref<Node> panel = node;          // keep this, not a Node*
//     if (Node* p = panel.Get()) p->SetActive(false);
// Refs are for the main thread, like the objects they name.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

namespace detail {
struct Life {
    bool alive = true;
};
}  // namespace detail

class Referable {
public:
    Referable() = default;
    // A copy is a new object: it gets its own life, Refs to the original stay with the original.
    Referable(const Referable&) {}
    // Assigning takes nothing of the other object: this one keeps its life and its Refs.
    Referable& operator=(const Referable& other) {
        if (this == &other) return *this;
        return *this;
    }

    // Shared with every Ref to this object; lives until the last Ref goes.
    const std::shared_ptr<detail::Life>& LifeToken() const;

protected:
    ~Referable() { Expire(); }
    // Turns every Ref to this object null; the destructors of Node and Component call it first thing.
    void Expire();

private:
    mutable std::shared_ptr<detail::Life> _life;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        static_assert(std::is_base_of_v<Referable, std::remove_cv_t<T>>, "Ref<T> needs a Referable T");
        if (target != nullptr) _life = target->LifeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The target, or null once it was destroyed.
    T* Get() const { return _life && _life->alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() {
        _target = nullptr;
        _life.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* _target = nullptr;
    std::shared_ptr<detail::Life> _life;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(T&) -> Ref<T>;

}  // namespace Engine
