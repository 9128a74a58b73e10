#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/audio/Audio.h"
#include "engine/core/Calendar.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Quality.h"
#include "engine/scene/World.h"
#include "engine/storage/SaveStore.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Screen.h"

struct EngineOptions {
    std::string AssetsFolder = Assets::DefaultFolder();
    std::string DataFolder;
    uint64_t Seed = 1;
    DateTime Now = *DateTime::Parse("2026-01-15T12:00:00");
    int UtcOffsetSeconds = 0;
    Int2 Pixels{1280, 720};
    Audio::Output SoundOutput = Audio::Output::None;
};

// Starts the engine's services, ticks them, and stops them in reverse. It needs no window: drawing
// is a `Renderer`'s business, and changes nothing here.
class Engine {
public:
    explicit Engine(const EngineOptions& options);

    // The platform's services answer here, always at the same point of a tick.
    Event<> OnServiceCallbacks;

    void Tick();
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return _hasFocus; }

private:
    Time _time;
    Calendar _calendar;
    Random _random;
    Assets _assets;
    Localization _localization;
    Fonts _fonts;
    Quality _quality;
    SaveStore _store;
    Audio _audio;
    Physics _physics;
    ui::Screen _screen;
    World _world;
    bool _hasFocus = true;
};
