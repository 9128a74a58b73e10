#pragma once

// Bullet itself, for this folder's source files only.
#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

// A body's collision group is its layer's bit. Moving bodies carry this bit as well, and still ones
// ask for nothing else, so two still bodies are never even paired.
inline constexpr int MovingGroup = 1 << 30;

inline int GroupOf(Layer layer) {
    return 1 << IndexOf(layer);
}

inline int GroupsOf(LayerMask mask) {
    int groups = 0;
    for (const Layer layer : EnumValues<Layer>()) {
        groups |= mask.Has(layer) ? GroupOf(layer) : 0;
    }
    return groups;
}
