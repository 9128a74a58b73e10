/*
 * Builds the title picture from a small 3D stage and a painted sky, and dresses both for a
 * location. A camera films the island into a texture, which lies on the canvas between the clouds
 * and the title. Show looks up the location's entry in the loaded settings and swaps the island's
 * model and the colours of sky and puffs. The looks are checked as they are read, and the later
 * lookup relies on that.
 */
#include "game/shell/loading/TitlePicture.h"

#include <set>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonIn.h"
#include "game/common/LocationEntries.h"
#include "game/widgets/Pieces.h"

namespace {

// By the real clock, so that it carries on through a change of scene.
class Sway final : public Component {
private:
    // Sets the pose at once, so that the island does not start from its unturned position.
    void OnEnable() override { Update(); }

    void Update() override {
        const float time = Time::Now(Clock::Real);
        // The turn swings 16 degrees either side of 22, so between 6 and 38, and takes about 10.5
        // seconds there and back.
        Owner().SetLocalEuler({0, 22 + 16 * std::sin(time * 0.6f), 0});
        Owner().SetLocalPosition({0, 0.06f * std::sin(time * 1.3f), 0});
    }
};

// Its puffs are painted with the look.
void AddCloud(ui::Node& sky, Vec2 place, float size, std::vector<Ref<ui::Panel>>& puffs) {
    const ui::PanelStyle white = Theme::Flat(Colors::White);
    // All measures scale with size. At 90 the body is 270 by 90, and the larger puff is a 135
    // square set 27 to the left and 40.5 up.
    ui::Node& cloud = sky.Put("", ui::At(place, {}, Vec2(3, 1) * size));
    puffs.emplace_back(cloud.Put<ui::Panel>("", ui::Fill(), white));
    puffs.emplace_back(cloud.Put<ui::Panel>(
        "", ui::Centered(Vec2(1.5f) * size, Vec2(-0.3f, 0.45f) * size), white));
    puffs.emplace_back(
        cloud.Put<ui::Panel>("", ui::Centered(Vec2(1.1f) * size, Vec2(0.6f, 0.35f) * size), white));
}

}  // namespace

const TitleLook& TitleLooks::Of(SceneNames scene) const {
    const TitleLook* look = EntryOfLocation(Looks, scene);
    // front() needs at least one look, which AfterRead requires.
    return look ? *look : Looks.front();
}

void TitleLooks::AfterRead(const JsonIn& in) const {
    std::set<SceneNames> scenes;
    for (const TitleLook& look : Looks) {
        in.Require(look.Island != nullptr, "a location's title look needs an Island");
        // insert gives false in second when the scene is already in the set, which is how a
        // duplicate shows up.
        in.Require(scenes.insert(look.Scene).second, "a location has two title looks");
    }
    in.Require(!Looks.empty(), "the title needs a look");
}

TitlePicture& TitlePicture::Build(Object& scene, ui::Node& parent) {
    Object& stage = scene.AddChild("TitleStage");
    stage.SetLayer(Layer::Preview);
    auto& picture = stage.Attach<TitlePicture>();
    picture._stage = stage;
    Object& island = stage.AddChild("Island");
    picture._island = island.Attach<MeshRenderer>();
    island.Attach<Sway>();
    auto& camera = stage.AddChild("Camera", {0, 3.9f, -13}).Attach<Camera>();
    camera.Owner().LookAt({0, 0.22f, 0});
    camera.Shows = {Layer::Preview};
    camera.Behind = Camera::Backdrop::Transparent;
    camera.FieldOfView = 21;
    camera.Near = 5;
    // 900 by 700 has the same 9 to 7 proportions as the 720 by 560 image that displays it, so the
    // island is not stretched.
    camera.Target = std::make_shared<RenderTexture>(Int2(900, 700));

    picture._sky = Pieces::Backdrop(parent, {.Face = Colors::White});
    AddCloud(*picture._sky, {0.07f, 0.7f}, 90, picture._clouds);
    AddCloud(*picture._sky, {0.93f, 0.8f}, 70, picture._clouds);
    AddCloud(*picture._sky, {0.87f, 0.42f}, 100, picture._clouds);
    AddCloud(*picture._sky, {0.17f, 0.38f}, 60, picture._clouds);
    parent.Put<ui::Image>("", ui::Centered({720, 560}, {0, 70}), camera.Target);
    parent.Put<ui::Text>("InitUI._title", ui::At(ui::Anchor::Top, {0, -30}, {1200, 190}),
                         Theme::Outlined.Tinted(Theme::Yellow).Sized(170), "Trovenna");
    picture.Show(SceneNames::Game);
    return picture;
}

void TitlePicture::Show(SceneNames location) {
    const TitleLook& look = Assets::Settings<TitleLooks>().Of(location);
    _island->Show(*look.Island);
    _sky->Style.Face = look.Sky;
    _sky->Style.FaceBottom = look.SkyBottom;
    for (const Ref<ui::Panel>& puff : _clouds) {
        puff->Style.Face = look.Clouds;
    }
}
