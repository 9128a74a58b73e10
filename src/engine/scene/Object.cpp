/*
 * Keeps a tree of owned objects and caches the world matrix of each. Setters write local values
 * and mark the branch as moved; `Matrix` rebuilds on demand, parents first. Attached components
 * wait in the world's sleeping list, and destroyed objects wait in its doomed list until they are
 * freed.
 */
#include "engine/scene/Object.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/World.h"

Object::Object() = default;

Object::~Object() = default;

Object& Object::AddChild(std::string name, Vec3 localPosition) {
    Object& child = Add<Object>();
    child.Name = std::move(name);
    child.SetLocalPosition(localPosition);
    return child;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->_parent = this;
    child->SetLayer(_layer);
    child->MarkMoved();
    return *_children.emplace_back(std::move(child));
}

Component& Object::Adopt(std::unique_ptr<Component> component) {
    component->_owner = this;
    World::Get()._sleeping.emplace_back(*component);
    return *_components.emplace_back(std::move(component));
}

// Hands ownership to the caller, so dropping the result frees the whole branch. Needs a parent,
// and leaves `_parent` as it was for `SetParent` to overwrite.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = _parent->_children;
    const auto place = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto& each) { return each.get() == this; });
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::Wake() {
    std::vector<Component*> components;
    FindBelow(components);
    Component::WakeAll(components);
}

void Object::Destroy() {
    if (IsDestroyed()) {
        return;
    }
    _isDestroyed = true;
    World::Get()._doomed.emplace_back(*this);
    // Comes after the flag, so that every component below already sees `IsActive` as false.
    RefreshComponents();
}

void Object::SetActive(bool isActive) {
    if (_isActive == isActive) {
        return;
    }
    _isActive = isActive;
    RefreshComponents();
}

void Object::RefreshComponents() {
    std::vector<Component*> components;
    FindBelow(components);
    for (Component* component : components) {
        component->Refresh();
    }
}

void Object::SetLayer(Layer layer) {
    _layer = layer;
    for (const auto& child : _children) {
        child->SetLayer(layer);
    }
}

void Object::SetParent(Object& parent) {
    if (_parent == &parent) {
        return;
    }
    // Read under the old parent; once `_parent` changes, the same local values mean another place.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    parent._children.push_back(Detach());
    _parent = &parent;
    SetPosition(position);
    SetRotation(rotation);
    RefreshComponents();
}

Object* Object::FindNamed(std::string_view name) {
    if (Name == name) {
        return this;
    }
    for (const auto& child : _children) {
        if (Object* found = child->FindNamed(name)) {
            return found;
        }
    }
    return nullptr;
}

void Object::MarkMoved() {
    // A child's matrix is never fresher than its parent's, so one marked object ends the walk.
    if (std::exchange(_hasMoved, true)) {
        return;
    }
    for (const auto& child : _children) {
        child->MarkMoved();
    }
}

void Object::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    _localRotation = rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    MarkMoved();
}

const Mat4& Object::Matrix() const {
    if (_hasMoved) {
        const Mat4 local = Compose(_localPosition, _localRotation, _localScale);
        // Asking the parent first keeps the rule that `MarkMoved` relies on: an unmarked object
        // has no marked one above it.
        _matrix = _parent ? _parent->Matrix() * local : local;
        _hasMoved = false;
    }
    return _matrix;
}

Quat Object::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

// Under an unturned, unscaled parent at (10, 0, 0), asking for (12, 0, 0) stores (2, 0, 0).
void Object::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? TransformPoint(glm::inverse(_parent->Matrix()), position)
                             : position);
}

// The conjugate is the inverse only for unit quaternions. Under a parent turned 90 degrees, asking
// for 120 about the same axis stores 30.
void Object::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}
