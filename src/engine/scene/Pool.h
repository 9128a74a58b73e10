#pragma once

#include <functional>
#include <map>

#include "engine/scene/Component.h"

// Keeps objects that come and go often, such as effects and throwables, to hand out again.
// There is one a scene, made when it is first asked for.
class Pool final : public Component {
public:
    using Builder = std::function<void(Object&)>;

    static Pool& OfScene();

    // An active object of that kind: a returned one, or a new one that `build` fills. `kind` is the
    // address of whatever the object is made from.
    Object& Take(const void* kind, const Builder& build, Object* parent = nullptr);
    // Switches the object off until it is taken again. One that is not out is left alone.
    void Return(Object& object);
    void ReturnAfter(Object& object, float seconds);

private:
    struct Member {
        Ref<Object> Instance;
        const void* Kind = nullptr;
        bool IsOut = false;
        TaskHandle PlannedReturn;
    };

    Member* MemberOf(const Object& object);

    std::vector<Member> _members;
};
