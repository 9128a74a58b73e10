/*
 * Hands out objects by kind and takes them back for reuse. `Take` revives a returned object or
 * builds one, `Return` parks it under the pool's owner, and `ReturnAfter` plans that as a task.
 * `_members` records which are out, so a second return does nothing.
 */
#include "engine/scene/Pool.h"

#include "engine/scene/World.h"

Pool& Pool::OfScene() {
    Object& scene = World::Get().Scene();
    Pool* pool = scene.Find<Pool>();
    return pool ? *pool : scene.Attach<Pool>();
}

Object& Pool::Take(const void* kind, const Builder& build, Object* parent) {
    std::erase_if(_members, [](const Member& member) {
        return !member.Instance || member.Instance->IsDestroyed();
    });
    Object& home = parent ? *parent : Owner();
    for (Member& member : _members) {
        if (member.Kind == kind && !member.IsOut) {
            member.IsOut = true;
            Object& object = *member.Instance;
            // Has to precede the resets, since `SetParent` rewrites the local place to keep the
            // world one.
            object.SetParent(home);
            object.SetLocalPosition(Vec3(0));
            object.SetLocalEuler(Vec3(0));
            object.SetActive(true);
            return object;
        }
    }
    Object& object = home.AddChild("");
    // Listed before `build` runs, so the builder may already plan the object's return.
    _members.push_back({.Instance = object, .Kind = kind, .IsOut = true});
    build(object);
    object.Wake();
    return object;
}

Pool::Member* Pool::MemberOf(const Object& object) {
    for (Member& member : _members) {
        if (member.IsOut && member.Instance.Get() == &object) {
            return &member;
        }
    }
    return nullptr;
}

void Pool::Return(Object& object) {
    Member* member = MemberOf(object);
    // A doomed object stays put: moved from under a destroyed parent, it would no longer count as
    // destroyed.
    if (!member || object.IsDestroyed()) {
        return;
    }
    member->IsOut = false;
    // Otherwise an old plan could pull the object away from its next user.
    member->PlannedReturn.Stop();
    object.SetActive(false);
    object.SetParent(Owner());
}

void Pool::ReturnAfter(Object& object, float seconds) {
    Member* member = MemberOf(object);
    if (!member) {
        return;
    }
    member->PlannedReturn.Stop();
    member->PlannedReturn = After(seconds, [this, returned = Ref(object)] {
        if (returned) {
            Return(*returned);
        }
    });
}
