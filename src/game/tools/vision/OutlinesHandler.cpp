/*
 * Outlines the finds and stations near the player by means of a trigger sphere attached beneath
 * the player's object. Entering the sphere turns an outline on, and leaving it turns the outline
 * off. The sphere starts disabled with no radius, grows once the save has loaded, and is then
 * resized by the rope and door events, each with a fixed start and end.
 */
#include "game/tools/vision/OutlinesHandler.h"

#include "engine/animation/Tween.h"
#include "game/bases/MiniGame.h"
#include "game/events/Foundation.h"
#include "game/events/Places.h"
#include "game/events/Tools.h"
#include "game/treasure/Pickup.h"

namespace {

constexpr float SearchRadius = 6;
// Gives 6 * 0.4 = 2.4 indoors; centred 1.2 ahead, the sphere reaches 3.6 forward and 1.2 back.
constexpr float InsideHouseRadiusCoefficient = 0.4f;
const Vec3 Middle{0, 1, 0};
// Indoors it reaches forward, and not through the walls.
const Vec3 InsideHousePosition{0, 1, 1.2f};

}  // namespace

void OutlinesHandler::Build(Object& player) {
    Object& object = player.AddChild("Outlines");
    object.SetLayer(Layer::Zone);
    auto& handler = object.Attach<OutlinesHandler>();
    handler._collider =
        object.Attach<Trigger>(Shape::Sphere(0), LayerMask{Layer::Item, Layer::Interactive});
    handler._collider->SetEnabled(false);
}

void OutlinesHandler::OnEnable() {
    const Sphere none{Middle, 0};
    const Sphere outdoors{Middle, SearchRadius};
    const Sphere indoors{InsideHousePosition, SearchRadius * InsideHouseRadiusCoefficient};
    Listen(_collider->OnEnter, [this](Object& object) { SetOutlined(object, true); });
    Listen(_collider->OnExit, [this](Object& object) { SetOutlined(object, false); });
    Listen(events::SaveSystem::OnFinishLoading,
           [this] { After(1, [this] { InitializeCollider(); }); });
    // The spheres are locals of OnEnable, so the handlers must copy them rather than refer to
    // them.
    Listen(events::RopeMiniGame::OnStartRope, [=, this] { Resize(outdoors, none, 0.5f); });
    Listen(events::RopeMiniGame::OnFinishRope, [=, this] { Resize(none, outdoors, 0.5f); });
    Listen(events::Door::OnDoorClosedAndPlayerInside,
           [=, this] { Resize(outdoors, indoors, 0.2f); });
    Listen(events::Door::OnDoorClosedAndPlayerOutside,
           [=, this] { Resize(indoors, outdoors, 0.2f); });
}

void OutlinesHandler::InitializeCollider() {
    _collider->SetEnabled(true);
    Resize({Middle, 0}, {Middle, SearchRadius}, 3);
}

void OutlinesHandler::Resize(Sphere from, Sphere to, float seconds) {
    // Two tweens would both go on setting the shape, so the last one is stopped. The new one
    // starts at `from`, whatever size the sphere had reached.
    _colliderScaleTween.Stop();
    _colliderScaleTween = Tween::Run(*this, seconds, [=, this](float t) {
        _collider->SetShape(
            Shape::Sphere(Lerp(from.Radius, to.Radius, t), Lerp(from.Center, to.Center, t)));
    });
}

void OutlinesHandler::SetOutlined(const Object& object, bool isOutlined) {
    // Objects with neither a Pickup nor a MiniGame are passed over.
    if (Pickup* item = object.Find<Pickup>()) {
        if (item->IsReadyToCollect()) {
            isOutlined ? item->EnableOutline() : item->DisableOutline();
        }
    } else if (auto* station = object.Find<MiniGame>()) {
        isOutlined ? station->EnableOutline() : station->DisableOutline();
    }
}
