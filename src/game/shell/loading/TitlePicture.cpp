#include "game/shell/loading/TitlePicture.h"

#include "engine/render/MeshRenderer.h"
#include "game/widgets/Pieces.h"

namespace {

// By the real clock, so that it carries on through a change of scene.
class Sway final : public Component {
private:
    void OnEnable() override { Update(); }

    void Update() override {
        const float time = Time::Now(Clock::Real);
        Owner().SetLocalEuler({0, 22 + 16 * std::sin(time * 0.6f), 0});
        Owner().SetLocalPosition({0, 0.06f * std::sin(time * 1.3f), 0});
    }
};

void AddCloud(ui::Node& sky, Vec2 place, float size) {
    const ui::PanelStyle white = Theme::Flat(Color::Hex(0xF4FBFF));
    ui::Node& cloud = sky.Put("", ui::At(place, {}, Vec2(3, 1) * size));
    cloud.Put<ui::Panel>("", ui::Fill(), white);
    cloud.Put<ui::Panel>("", ui::Centered(Vec2(1.5f) * size, Vec2(-0.3f, 0.45f) * size), white);
    cloud.Put<ui::Panel>("", ui::Centered(Vec2(1.1f) * size, Vec2(0.6f, 0.35f) * size), white);
}

}  // namespace

Object& BuildTitlePicture(Object& scene, ui::Node& parent) {
    Object& stage = scene.AddChild("TitleStage");
    stage.SetLayer(Layer::Preview);
    Object& island = stage.AddChild("Island");
    island.Attach<MeshRenderer>(Model::Named("title_island"));
    island.Attach<Sway>();
    auto& camera = stage.AddChild("Camera", {0, 3.9f, -13}).Attach<Camera>();
    camera.Owner().LookAt({0, 0.22f, 0});
    camera.Shows = {Layer::Preview};
    camera.Behind = Camera::Backdrop::Transparent;
    camera.FieldOfView = 21;
    camera.Near = 5;
    camera.Target = std::make_shared<RenderTexture>(Int2(900, 700));

    ui::Panel& sky = Pieces::Backdrop(
        parent, {.Face = Color::Hex(0x3D9BE9), .FaceBottom = Color::Hex(0xBFE6FA)});
    AddCloud(sky, {0.07f, 0.7f}, 90);
    AddCloud(sky, {0.93f, 0.8f}, 70);
    AddCloud(sky, {0.87f, 0.42f}, 100);
    AddCloud(sky, {0.17f, 0.38f}, 60);
    parent.Put<ui::Image>("", ui::Centered({720, 560}, {0, 70}), camera.Target);
    parent.Put<ui::Text>("InitUI._title", ui::At(ui::Anchor::Top, {0, -30}, {1200, 190}),
                         Theme::Outlined.Tinted(Theme::Yellow).Sized(170), "Trovenna");
    return stage;
}
