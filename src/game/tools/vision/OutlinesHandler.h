#pragma once

#include "engine/physics/Trigger.h"

// A sphere around the player: stations and freed items are outlined while they are inside it.
class OutlinesHandler final : public Component {
public:
    static void Build(Object& player);

private:
    // How far it reaches, and from where.
    struct Sphere {
        Vec3 Center;
        float Radius;
    };

    void OnEnable() override;
    void InitializeCollider();
    void Resize(Sphere from, Sphere to, float seconds);
    void SetOutlined(const Object& object, bool isOutlined);

    Ref<Trigger> _collider;
    TaskHandle _colliderScaleTween;
};
