#pragma once

#include "engine/physics/Bullet.h"
#include "engine/terrain/Terrain.h"

// Shows Bullet the triangles straight from the mesher's rows, so a dig builds no collider.
class TerrainShape final : public btConcaveShape {
public:
    explicit TerrainShape(Terrain& terrain) : _terrain(terrain) {
        // Bullet takes the "custom" concave type for a distance field, and bodies fall through it.
        m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;
    }

    void processAllTriangles(btTriangleCallback* callback, const btVector3& min,
                             const btVector3& max) const override {
        int index = 0;
        _terrain.EachTriangle({FromBullet(min), FromBullet(max)}, [&](Vec3 a, Vec3 b, Vec3 c) {
            btVector3 corners[] = {ToBullet(a), ToBullet(b), ToBullet(c)};
            callback->processTriangle(corners, 0, index++);
        });
    }

    void getAabb(const btTransform&, btVector3& min, btVector3& max) const override {
        min = {-5000, -5000, -5000};
        max = {5000, 1, 5000};
    }

    void setLocalScaling(const btVector3&) override {}
    const btVector3& getLocalScaling() const override { return _scale; }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Terrain"; }

private:
    Terrain& _terrain;
    btVector3 _scale{1, 1, 1};
};
