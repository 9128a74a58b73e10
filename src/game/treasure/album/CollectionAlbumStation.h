#pragma once

#include "engine/render/Camera.h"
#include "game/bases/MiniGame.h"
#include "game/treasure/album/CollectionAlbumStationUI.h"
#include "game/treasure/collections/CollectionSettings.h"

// The album on its stand in the house: every find that can be made here, found or not, and the
// reward for finding all of this location's own. A found find can be looked at up close, turned
// by a finger, in a picture that a camera of its own draws. Leaving saves.
class CollectionAlbumStation final : public MiniGame {
public:
    CollectionAlbumStation();

    static CollectionAlbumStation& Build(Object& spot);

    bool TryToEnterMiniGame() override;
    // Null while the album is not open.
    CollectionAlbumStationUI* Window() const { return _window.Get(); }
    // The copy of the find in the preview, if one is shown.
    Object* PreviewCopy() const;
    const Camera& RenderCamera() const { return *_renderCamera; }

private:
    void EnterMiniGameSetup() override;
    MiniGameUI* BuildUI(ui::Canvas& canvas) override;
    MiniGameSoundSystem* BuildSounds(Object& holder) override;
    void OnExitButtonClicked() override;
    void ExitAlbumStation();

    void OnSpawnRenderObject(const CollectableSO& item);
    void OnRotateContainer(Vec3 delta);
    void OnDestroyCollectionItem();
    void GetReward(CollectionTypes type, int coefficient);

    const CollectionsSettings& _settings;
    Ref<Camera> _renderCamera;
    Ref<Object> _renderObjectContainer;
    Ref<CollectionAlbumStationUI> _window;
    std::vector<Subscription> _whileOpen;
    Quat _rotation{1, 0, 0, 0};
    bool _isLeaving = false;
};

// The page turning.
class CollectionAlbumStationSoundSystem final : public MiniGameSoundSystem {
public:
    using MiniGameSoundSystem::MiniGameSoundSystem;

private:
    void OnEnable() override;
};
