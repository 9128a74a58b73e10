/*
 * Takes a lamp through its pooled life: dark and out of reach after Activate, lit and collectable
 * after Throw or Load, and out of reach again once collected or broken. Throw and Load both end in
 * Place, which turns on the light, the tag and the pickup together. Digging near a stuck lamp
 * hands it back to physics. LampCollectable works on the lamp's private state and decides whether
 * the lamp goes back into the stock.
 */
#include "game/tools/throwables/Lamp.h"

#include <fmt/core.h>

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/core/Random.h"
#include "engine/scene/Pool.h"
#include "game/common/GlobalConstants.h"
#include "game/events/Tools.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/sound/SoundSystem.h"

Lamp& Lamp::Take(int modelNumber, Object* parent) {
    // The model number is used as an index unchecked, so the caller must pass one that exists;
    // LampsSaveHandler tests stored numbers first.
    const LampSettingsSO& config = Assets::Settings<ThrowablesSettings>().Lamps[modelNumber];
    Object& object = Pool::OfScene().Take(
        &config,
        [modelNumber, &config](Object& made) {
            Throwable::Assemble<Lamp>(made, modelNumber, config);
        },
        parent);
    return *object.Find<Lamp>();
}

Lamp::Lamp(int modelNumber, const LampSettingsSO& config)
    : Throwable(ThrowableType::Lamp, modelNumber, config), _settings(config) {}

// Each lamp draws its colour once, and keeps it when it is taken from the pool again.
void Lamp::Awake() {
    Object& light = _modelContainer->AddChild("Light", _settings.LightOffset);
    _lightToPaint = light.Attach<PointLight>();
    _lightToPaint->Intensity = _settings.Intensity;
    _lightToPaint->Range = _settings.Range;
    _lampCollectable = Owner().Attach<LampCollectable>(*this);
    if (_settings.IsNeedToPaint()) {
        _colorNumber = Random::Range(0, static_cast<int>(_settings.Colors.size()));
    }
    // Runs for lamps that need no painting too: their number stays 0 and the first entry of both
    // colour lists is read, so neither list may be empty.
    Paint();
}

void Lamp::OnEnable() {
    Throwable::OnEnable();
    Listen(events::TerrainDigRuntime::OnDig, &Lamp::OnDig);
}

void Lamp::Paint() {
    _model->Look.Glow = _settings.ShaderColors[_colorNumber];
    _lightToPaint->Tint = _settings.Colors[_colorNumber];
}

void Lamp::Activate() {
    Throwable::Activate();
    _isPlaced = false;
    _lampCollectable->SetActive(false);
    _lightToPaint->SetEnabled(false);
    Owner().Tag = "";
}

void Lamp::Throw() {
    Throwable::Throw();
    SoundSystem::TryToThrow();
    Place();
    events::Lamp::OnThrowLamp.Raise(*this);
}

void Lamp::Place() {
    _isPlaced = true;
    Owner().SetLayer(Layer::Item);
    Owner().Tag = GlobalGameTags::CollectableTag;
    _lampCollectable->SetActive(true);
    _lightToPaint->SetEnabled(true);
    ActivateCollider();
}

// Uses the base Activate and skips Throw, so the body stays kinematic where the caller put it, and
// no sound or throw event follows. With 3 colours, 0 to 2 are accepted, while -1 and 3 leave the
// colour as it was.
void Lamp::Load(int colorNumber) {
    Throwable::Activate();
    _isThrowed = true;
    Place();
    if (_settings.IsNeedToPaint() && colorNumber >= 0 &&
        colorNumber < std::ssize(_settings.Colors)) {
        _colorNumber = colorNumber;
        Paint();
    }
}

// Bombs break lamps instead of dropping them.
void Lamp::OnDig(HandObjectsTypes type, Vec3, Vec3 to, float size) {
    if (!_isPlaced || type == HandObjectsTypes::Bomb || !_settings.HasStickyEffect) {
        return;
    }
    if (SquaredLength(to - Owner().Position()) < size) {
        ActivatePhysic();
    }
}

void Lamp::TryToDestroy() {
    if (_isPlaced) {
        _lampCollectable->Destroy();
    }
}

void Lamp::Remove() {
    _isPlaced = false;
    _lightToPaint->SetEnabled(false);
    Owner().Tag = "";
}

void LampCollectable::Awake() {
    _outline = Owner().Attach<Outline>();
    _outline->SetColor(Colors::White);
}

Pickup::Sight LampCollectable::Look() const {
    return {.Name = Localize(fmt::format("Shop_Lamps_{}_Name", _lamp->ModelNumber() + 1)),
            .NeedsBackpack = false};
}

void LampCollectable::Collect() {
    if (!_isActive) {
        return;
    }
    // Cleared before the rest, so that a second call during the shrink can't add another lamp to
    // the stock.
    _isActive = false;
    Lamp& lamp = *_lamp;
    lamp._collider->SetEnabled(false);
    lamp.Remove();
    // The shrink takes 0.3 seconds and the return waits 2, so the lamp has vanished before the
    // pool gets it. Activate restores the container's scale on the next use.
    lamp.AfterReal(BackToPoolAfter, [&lamp] { Pool::OfScene().Return(lamp.Owner()); });
    AddToResources();
    Tween::Scale(lamp, *lamp._modelContainer, Vec3(0), ShrinkSeconds).OnReal();
    events::LampCollectable::OnCollectLamp.Raise(lamp);
}

void LampCollectable::AddToResources() const {
    SaveSystem::ShopData().Lamps.Add(_lamp->ModelNumber(), 1);
}

void LampCollectable::Destroy() {
    _isActive = false;
    _lamp->Remove();
    // Raised before the pool takes the lamp back, so that LampsSaveHandler drops it from its list
    // first.
    events::LampCollectable::OnDestroyLamp.Raise(*_lamp);
    Pool::OfScene().Return(_lamp->Owner());
}
