/*
 * Draws pictures of the game's models offscreen and saves them as PNG files. Models are split into
 * sheets, and each sheet is a scene of its own: a grid of cards, with small stages beside it where
 * cameras film the backs of the models into textures that the cards show. Each scene is defined,
 * loaded, ticked once, drawn and read back, in that order. The same path with a single scene makes
 * the app icon instead.
 */
#include <filesystem>
#include <iostream>
#include <span>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/render/GlWindow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Layouts.h"
#include "game/widgets/Pieces.h"
#include "game/widgets/Theme.h"

namespace {

const Int2 SheetPixels{1920, 1080};
constexpr int Columns = 6;
constexpr int Rows = 4;
// Six cells of 312 with five gaps of 7 take 1907 of the 1920 pixels across, and four of 262 with
// three gaps take 1069 of 1080 down. More columns or rows need smaller cells.
const Vec2 Cell{312, 262};

// The model seen from behind and above, which its icon does not show.
ui::Sprite FilmBack(Object& scene, const Model& model, int number) {
    const Bounds& extent = model.GetMesh()->Extent;
    // All the stages of a sheet share one layer, so distance keeps them apart: number 3 stands at
    // 150, and the camera's far limit of 10 leaves its neighbours out.
    Object& stage = scene.AddChild("Stage", Axis::Right * (number * 50.0f));
    stage.SetLayer(Layer::Preview);
    Object& subject = stage.AddChild("Subject");
    // Scales the box's diagonal to 2, whatever the model's size: a diagonal of 4 gives a scale of
    // 0.5. The camera stands about 3.85 away, where a 30 degree view spans about 2.06, so the
    // model just fits.
    subject.SetLocalScale(Vec3(2 / glm::length(extent.Size())));
    // The centre is scaled too, because the position applies after the scale. That puts the middle
    // of the model on the stage's origin, where the camera looks.
    subject.SetLocalPosition(-extent.Center() * subject.LocalScale());
    subject.Attach<MeshRenderer>(model);
    auto& camera = stage.AddChild("Camera", {-2.2f, 1.8f, 2.6f}).Attach<Camera>();
    camera.Owner().LookAt(stage.Position());
    camera.Shows = {Layer::Preview};
    camera.Behind = Camera::Backdrop::Transparent;
    camera.FieldOfView = 30;
    camera.Far = 10;
    camera.Target = std::make_shared<RenderTexture>(Int2(128));
    return camera.Target;
}

void BuildSheet(Object& scene, std::span<const Model* const> models) {
    auto& canvas = scene.Add<ui::Canvas>(0);
    canvas.Put<ui::Panel>("", ui::Fill(-4), Theme::Flat(Theme::Sand, 0));
    auto& grid = canvas.Put<ui::Grid>("", ui::Fill(6), Columns, Cell, Vec2(7));
    // The number only places the stages. It starts at 0 on each sheet, since each sheet is a
    // separate scene.
    for (int number = 0; const Model* model : models) {
        auto& card = grid.Put<ui::Panel>("", {}, Theme::Flat(Theme::Cream, 18));
        card.Put<ui::Image>("", ui::At(ui::Anchor::TopRight, {0, -50}, Vec2(112)),
                            FilmBack(scene, *model, number++));
        card.Put<ui::Image>("", ui::At(ui::Anchor::TopLeft, {2, -4}, Vec2(216)), model);
        const std::string caption =
            fmt::format("{}  {}", model->Name, model->GetMesh()->TriangleCount());
        card.Put<ui::Text>("", ui::At(ui::Anchor::Bottom, {0, 4}, {300, 36}),
                           TextStyle{.Size = 24, .MinSize = 14, .Tint = Theme::Brown}, caption);
    }
}

// The order of the locals counts, as they are destroyed in reverse: the renderer goes before its
// GL context, and the engine before the temporary folder that holds its data.
void DrawSheets(const std::string& folder, const std::string& filter, const std::string& assets) {
    const TemporaryFolder data;
    Engine engine({.AssetsFolder = assets, .DataFolder = data.Path(), .Pixels = SheetPixels});
    const GlWindow context(GlWindow::Kind::Offscreen, "trovenna-gallery", Int2(16));
    Renderer renderer;
    std::vector<const Model*> models = Assets::All<Model>();
    // An empty filter is found at the start of any name, so without --only no model is dropped.
    std::erase_if(
        models, [&](const Model* model) { return model->Name.find(filter) == std::string::npos; });
    std::filesystem::create_directories(folder);

    constexpr size_t perSheet = Columns * Rows;
    // With 50 models the sheets start at 0, 24 and 48, and the last holds 2. With none left after
    // the filter, nothing is drawn and the run still succeeds.
    for (size_t first = 0; first < models.size(); first += perSheet) {
        const auto shown =
            std::span(models).subspan(first, std::min(perSheet, models.size() - first));
        const std::string path = fmt::format("{}/models-{:02}.png", folder, first / perSheet + 1);
        // The path doubles as the scene's name, different for each sheet. The span is copied into
        // the lambda but still points into `models`, which must not change while scenes are built.
        World::Get().DefineScene(path, [shown](Object& scene) { BuildSheet(scene, shown); });
        World::Get().LoadScene(path).AllowActivation();
        engine.Tick();
        renderer.Draw();
        if (!renderer.ReadFrame().SavePng(path)) {
            throw FatalError("cannot write " + path);
        }
        std::cout << path << '\n';
    }
}

// The desktop's icon of the game: the title's island in its sky, square.
void BuildAppIcon(Object& scene) {
    Object& stage = scene.AddChild("IconStage");
    stage.SetLayer(Layer::Preview);
    Object& island = stage.AddChild("Island");
    island.SetLocalEuler({0, 30, 0});
    island.Attach<MeshRenderer>(Model::Named("title_island"));
    auto& camera = stage.AddChild("Camera", {0, 3.4f, -13}).Attach<Camera>();
    camera.Owner().LookAt({0, -0.2f, 0});
    camera.Shows = {Layer::Preview};
    camera.Behind = Camera::Backdrop::Transparent;
    camera.FieldOfView = 26;
    camera.Near = 5;
    // Twice the 256 pixels that DrawAppIcon gives the screen on each side, so the island is filmed
    // finer than it is shown.
    camera.Target = std::make_shared<RenderTexture>(Int2(512));

    auto& canvas = scene.Add<ui::Canvas>(0);
    // The sky goes on the canvas before the island's picture, and shows through wherever the
    // camera's transparent backdrop leaves that picture empty.
    Pieces::Backdrop(canvas, {.Face = Color::Hex(0x3D9BE9), .FaceBottom = Color::Hex(0xBFE6FA)});
    canvas.Put<ui::Image>("", ui::Fill(), camera.Target);
}

void DrawAppIcon(const std::string& path, const std::string& assets) {
    const TemporaryFolder data;
    Engine engine({.AssetsFolder = assets, .DataFolder = data.Path(), .Pixels = Int2(256)});
    const GlWindow context(GlWindow::Kind::Offscreen, "trovenna-gallery", Int2(16));
    Renderer renderer;
    World::Get().DefineScene(path, BuildAppIcon);
    World::Get().LoadScene(path).AllowActivation();
    engine.Tick();
    renderer.Draw();
    if (!renderer.ReadFrame().SavePng(path)) {
        throw FatalError("cannot write " + path);
    }
    std::cout << path << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = ProgramFolder() + "/gallery";
    std::string filter;
    std::string assets = Assets::DefaultFolder();
    CLI::App commandLine(
        "Draws contact sheets of every model: its icon, its back and its triangles.",
        "trovenna-gallery");
    commandLine.add_option("folder", folder, "Where the sheets go")->capture_default_str();
    commandLine.add_option("--only", filter, "Only the models with this in their name");
    commandLine.add_option("--assets", assets, "Another assets folder");
    std::string appIcon;
    commandLine.add_option("--app-icon", appIcon, "Draws only the desktop's icon, into this file")
        ->type_name("FILE");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // The icon takes the place of the sheets: the folder and --only have no effect with it.
        if (!appIcon.empty()) {
            DrawAppIcon(appIcon, assets);
        } else {
            DrawSheets(folder, filter, assets);
        }
    } catch (const std::exception& error) {
        std::cerr << "trovenna-gallery: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
