#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

class Component;

// A node of the scene's tree: a place, a turn and a size, with components attached to it.
// Its parent owns it.
class Object : public Referable {
public:
    Object();
    ~Object() override;

    std::string Name;
    std::string_view Tag;

    // A child starts on its parent's layer.
    Object& AddChild(std::string name, Vec3 localPosition = {});

    template <std::derived_from<Object> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // The component wakes when whoever builds it is done: at the next phase of the tick, or at
    // `Wake`.
    template <std::derived_from<Component> T, class... Args>
    T& Attach(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // Runs `Awake`, then `OnEnable`, of every new component at or below this object.
    void Wake();
    // Switches it off now and frees it at the end of the tick.
    void Destroy();
    bool IsDestroyed() const { return _isDestroyed || (_parent && _parent->IsDestroyed()); }

    void SetActive(bool isActive);
    bool IsActiveSelf() const { return _isActive; }
    // Itself and everything above it.
    bool IsActive() const {
        return _isActive && !_isDestroyed && (!_parent || _parent->IsActive());
    }

    Layer GetLayer() const { return _layer; }
    // Of this object and everything below it.
    void SetLayer(Layer layer);

    Object* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    // Keeps its place in the world.
    void SetParent(Object& parent);
    // This object or the first below it with that name.
    Object* FindNamed(std::string_view name);

    template <class T>
    T* Find() const;
    // Appends those of this object and of everything below it, inactive or not.
    template <class T>
    void FindBelow(std::vector<T*>& found) const;

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEuler() const { return ToEuler(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    const Mat4& Matrix() const;
    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

private:
    friend class World;

    Object& Adopt(std::unique_ptr<Object> child);
    Component& Adopt(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void RefreshComponents();
    void MarkMoved();

    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    mutable Mat4 _matrix{1};
    mutable bool _hasMoved = true;
    Layer _layer = Layer::Default;
    bool _isActive = true;
    bool _isDestroyed = false;
};

template <class T>
T* Object::Find() const {
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
void Object::FindBelow(std::vector<T*>& found) const {
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
        }
    }
    for (const auto& child : _children) {
        child->FindBelow(found);
    }
}
