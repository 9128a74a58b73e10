/*
 * Lets a handle notice that its target is gone without owning it. Each Referable holds a token
 * that dies with it, and a Ref keeps the plain pointer beside a weak reference to that token. The
 * pointer is handed out only while the token lives.
 */
#pragma once

#include <concepts>
#include <memory>

#include "engine/core/Ensure.h"

// Base of whatever a `Ref` may point at.
class Referable {
public:
    Referable() = default;
    // A copy would share the token, which could then outlive the object a Ref points at.
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() = default;

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<const void> _life = std::make_shared<char>();
};

// A weak handle: it owns nothing, and turns empty when its target goes.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}

    Ref(T* target) : _target(target) {
        if (target) {
            _life = static_cast<const Referable*>(target)->_life;
        }
    }

    T* Get() const { return _life.expired() ? nullptr : _target; }
    explicit operator bool() const { return !_life.expired(); }

    T* operator->() const {
        Ensure(!_life.expired(), "an empty Ref was used");
        return _target;
    }

    T& operator*() const { return *operator->(); }
    // Refs whose targets are gone equal each other and null.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};
