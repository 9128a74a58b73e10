#pragma once

#include "engine/model/Model.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphics.h"
#include "game/common/WorldTypes.h"

// How the title picture shows one location: its island and its sky.
struct TitleLook {
    SceneNames Scene = SceneNames::Game;
    const Model* Island = nullptr;
    Color Sky;
    Color SkyBottom;
    Color Clouds;
};
FIELDS(TitleLook, Scene, Island, Sky, SkyBottom, Clouds);

struct TitleLooks {
    static constexpr const char* AssetFile = "tuning/loading.json";

    std::vector<TitleLook> Looks;

    // The first look stands for a location that has none.
    const TitleLook& Of(SceneNames scene) const;
    void AfterRead(const JsonIn& in) const;
};
FIELDS(TitleLooks, Looks);

// The game's name over a little island of a location that turns in the sky.
class TitlePicture final : public Component {
public:
    // Fills `parent` with the picture. The stage on which the island is filmed is switched off
    // while the picture is not shown.
    static TitlePicture& Build(Object& scene, ui::Node& parent);

    void Show(SceneNames location);
    void SetStageActive(bool isActive) { _stage->SetActive(isActive); }

private:
    Ref<Object> _stage;
    Ref<MeshRenderer> _island;
    Ref<ui::Panel> _sky;
    std::vector<Ref<ui::Panel>> _clouds;
};
