/*
 * Runs the game inside this process and plays it by ticks and made-up touches. Time passes for the
 * game through Tick, which also records how long each step took; taps, swipes and walks are built
 * of finger movements with ticks between them, so the game meets them as it would a player's.
 * Place, Carve and Drop skip the controls and change the world directly. A request that cannot be
 * met throws a DriveError. Drawing stands apart from ticking and sets up its renderer on first
 * use, so undrawn play needs no graphics context.
 */
#include "drive/Driver.h"

#include "drive/Inspection.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Widgets.h"
#include "game/events/Foundation.h"
#include "game/foundation/GameController.h"
#include "game/foundation/SaveSystem.h"
#include "game/player/Yard.h"
#include "game/treasure/CollectablesGenerator.h"

namespace {

// Limits in ticks measure game time, not the clock: a minute to boot, and three seconds without
// progress on a walk.
constexpr int LongestBootTicks = 60 * Time::TicksPerSecond;
constexpr float WalkAccuracy = 0.5f;
constexpr int WalkPatienceTicks = 3 * Time::TicksPerSecond;
constexpr float LookAccuracy = 0.1f;
constexpr int MostSwipes = 20;
// The journal is for looking at, and an hour of footsteps is not.
constexpr size_t MostSounds = 10000;

// Goes from absent to disabled to covered, so the message gives the first reason that applies.
void RequireReachable(const std::string& name) {
    const std::optional<ui::Widget> widget = ui::FindWidget(name);
    if (!widget) {
        throw DriveError(name + " is not on the screen");
    }
    if (!widget->IsInteractable) {
        throw DriveError(name + " is disabled");
    }
    if (!ui::IsReachable(*widget)) {
        throw DriveError(name + " is covered");
    }
}

// Somewhere on the look pad that nothing else lies over.
Vec2 FreePointOfLookPad() {
    const std::optional<ui::Widget> pad = ui::FindWidget("ControlUI._rotateJoystick");
    // Tries 0.6 of the screen's height, then 0.45 and 0.75. A point will do only if the node found
    // there is the pad itself.
    for (const float height : {0.6f, 0.45f, 0.75f}) {
        const Vec2 point = ui::Screen::Get().Size() * Vec2(0.55f, height);
        if (pad && ui::Screen::Get().NodeAt(point) == pad->Source) {
            return point;
        }
    }
    throw DriveError("the look pad is hidden or covered");
}

template <NamedEnum E>
E ChoiceOf(const std::string& value) {
    const std::optional<E> choice = EnumFromName<E>(value);
    if (!choice) {
        throw DriveError(fmt::format("expected one of {}", EnumDeclaration(E{})));
    }
    return *choice;
}

}  // namespace

Driver::Driver(DriverOptions options) {
    // A reference, so that the temporary path lands in the options that the app is given below.
    std::string& folder = options.App.Engine.DataFolder;
    if (folder.empty()) {
        folder = _temporaryFolder.emplace().Path();
    }
    if (options.Record) {
        // Parsed only to refuse a malformed record before the app starts. What is stored later is
        // the text as it was given.
        const JsonDocument document("--record", *options.Record, Strictness::Strict);
        document.Root().Require(document.Root().IsObject(), "expected an object");
    }
    // Subscribed before the app is made, so that errors logged while it starts are in the journal
    // too.
    ListenForJournal();
    if (!options.Offers) {
        KeepOffersAway();
    }
    _app.emplace(options.App);
    if (options.Record) {
        SaveStore::Get().Stage(SaveSystem::FileName, *options.Record);
        SaveStore::Get().Commit();
    }
    // The boot scene is up before the first command.
    _app->Tick();
}

// The handlers hold this, so the driver must stay at its address while they are subscribed.
void Driver::ListenForJournal() {
    _subscriptions.push_back(Audio::OnPlayed.Subscribe([this](const Sound& sound) {
        // Once the limit is reached further sounds are dropped, until the journal is taken and
        // begins anew.
        if (_journal.Sounds.size() < MostSounds) {
            _journal.Sounds.push_back(sound.Name);
        }
    }));
    _subscriptions.push_back(Localization::OnMissingText.Subscribe(
        [this](std::string_view key) { _journal.MissingTexts.emplace(key); }));
    _subscriptions.push_back(
        Log::OnLine.Subscribe([this](Log::Level level, const std::string& line) {
            if (level == Log::Level::Error) {
                _journal.Errors.push_back(line);
            }
        }));
}

// Before the location's record is read, so that no offer hears that it is loaded.
void Driver::KeepOffersAway() {
    // Runs at each load of a scene, not just the first, and looks only at the scene's direct
    // children.
    _subscriptions.push_back(events::GameController::OnLoadScene.Subscribe([](SceneNames) {
        for (const auto& child : World::Get().Scene().Children()) {
            if (child->Name == "Offers") {
                child->SetActive(false);
            }
        }
    }));
}

Driver::Journal Driver::TakeJournal() {
    // The calls are collected by the surroundings and not by a listener, so they are fetched at
    // this point. The exchange leaves an empty journal for what comes next.
    _journal.Calls = _app->Surroundings().Calls.Take();
    return std::exchange(_journal, {});
}

void Driver::Tick() {
    _tickTimes.Each.push_back(static_cast<float>(MillisecondsFor([this] { _app->Tick(); })));
}

void Driver::Wait(double seconds) {
    // Part of a tick counts as a whole one, but a rounding error does not: 30.5 ticks become 31,
    // while 30.0000001 stay 30. Zero seconds make no tick.
    for (int ticks = RoundToInt(std::ceil(seconds * Time::TicksPerSecond - 1e-3)); ticks > 0;
         --ticks) {
        Tick();
    }
}

bool Driver::IsPlayable() const {
    return GameController::Instance() && !LoadingScreen::Current()->IsCovering();
}

void Driver::Boot() {
    constexpr const char* accept = "AgreementUI._acceptButton";
    // Returns at once when a location is already up. The count is of rounds, and a round that taps
    // the agreement away takes two ticks more.
    for (int ticks = 0; !IsPlayable(); ++ticks) {
        if (ticks > LongestBootTicks) {
            throw DriveError("no location came up");
        }
        if (ui::FindWidget(accept)) {
            Tap(accept);
        }
        Tick();
    }
}

void Driver::Tap(const std::string& widget) {
    RequireReachable(widget);
    // Press and release each get a tick, so that the game sees the finger down before it is
    // lifted.
    _finger.DownOn(widget);
    Tick();
    _finger.Up();
    Tick();
}

void Driver::Touch(ui::Screen::Phase phase, int finger, Vec2 pixel) {
    const bool isLanding = phase == ui::Screen::Phase::Down;
    // Landing needs a finger that is not down, moving and lifting one that is. Both mistakes show
    // as the two sides being equal.
    if (_fingersDown.contains(finger) == isLanding) {
        throw DriveError(
            fmt::format("finger {} is {} down", finger, isLanding ? "already" : "not"));
    }
    // The last pixel is remembered so that Lift can let go at the same place.
    _fingersDown[finger] = pixel;
    ui::Screen::Get().Push(phase, {finger, ui::Screen::Get().FromPixels(pixel)});
}

void Driver::Lift(int finger) {
    // A finger that was never down gets a default position here, and Touch then refuses it. The
    // entry is erased afterwards because Touch needs to find it and writes it again.
    Touch(ui::Screen::Phase::Up, finger, ValueOr(_fingersDown, finger));
    _fingersDown.erase(finger);
}

void Driver::Swipe(Vec2 degrees) {
    const MobileController& controller = ThePlayer().Controller();
    // Turns the pad's scale round to get from degrees to a stroke. Were the sensitivity 90 and the
    // radius 100, a turn of 45 degrees would take 50 units.
    const Vec2 units =
        degrees / controller.LookInput().Sensitivity() * controller.RotateJoystick().Radius();
    // No further than a thumb goes, and no faster.
    const Vec2 stroke = ClampLength(units, 400);
    // Keeps each move to 80 units at most: a stroke of 100 takes two moves of 50, and the longest,
    // 400, takes six.
    const int ticks = static_cast<int>(glm::length(stroke) / 80) + 1;
    const Vec2 start = FreePointOfLookPad();
    _finger.Down(start);
    Tick();
    for (int tick = 1; tick <= ticks; ++tick) {
        _finger.Move(start + stroke * static_cast<float>(tick) / static_cast<float>(ticks));
        Tick();
    }
    _finger.Up();
    Tick();
}

void Driver::Look(Vec3 point) {
    // Measures afresh before every swipe, so a turn too long for one stroke, or one that lands a
    // little off, is made up by the next.
    for (int swipes = 0; swipes < MostSwipes; ++swipes) {
        const FirstPersonCharacter& character = ThePlayer().Character();
        const Vec3 towards = point - ThePlayer().Points().CameraPoint->Position();
        const Vec3 wanted = ToEuler(LookRotation(towards));
        // The difference from 0 brings the angle into a signed range, so that 350 counts as -10.
        // Clamping it lets a point steeper than the view can tilt be met at the limit instead of
        // never.
        const float pitch = std::clamp(DeltaDegrees(0, wanted.x), -FirstPersonCharacter::MaxPitch,
                                       FirstPersonCharacter::MaxPitch);
        // A point almost straight above or below has no meaningful heading, so the yaw is left
        // alone.
        const bool hasHeading = glm::length(Flat(towards)) > 0.01f;
        const Vec2 turn{hasHeading ? DeltaDegrees(character.Yaw(), wanted.y) : 0,
                        character.CameraPitch() - pitch};
        if (glm::length(turn) <= LookAccuracy) {
            return;
        }
        Swipe(turn);
    }
    throw DriveError("the view does not come to rest on that point");
}

void Driver::Walk(Vec2 target) {
    ThePlayer();
    RequireReachable("ControlUI._moveJoystick");
    float nearest = Infinity;
    bool hasArrived = false;
    // Patience counts the ticks since the last real progress, not the whole walk, so a long way is
    // no problem but a wall is. The walk also stops if the location goes away.
    for (int patience = WalkPatienceTicks; patience > 0 && !hasArrived && IsPlayable();
         --patience) {
        const Object& body = ThePlayer().Owner();
        const Vec3 way = Flat(Vec3(target.x, 0, target.y) - body.Position());
        const float distance = glm::length(way);
        // Aims for 0.3 m, closer than the 0.5 m asked for at the end. A walk that gets stuck 0.4 m
        // away still counts, and one stuck at 0.6 m does not.
        hasArrived = distance <= WalkAccuracy * 0.6f;
        // Gains of under 5 cm do not renew the patience, so jostling against an obstacle cannot
        // keep the walk going for ever.
        if (distance < nearest - 0.05f) {
            nearest = distance;
            patience = WalkPatienceTicks;
        }
        // It eases off towards the end, so as not to slide past.
        _finger.Steer(Vec2(glm::dot(way, body.Right()), glm::dot(way, body.Forward())));
        Tick();
    }
    _finger.Up();
    Wait(0.1);
    if (!hasArrived && nearest > WalkAccuracy) {
        throw DriveError(fmt::format("got no nearer than {:.1f} m", nearest));
    }
}

void Driver::Place(Vec3 position) {
    if (!Yard::Reachable().Contains(position)) {
        throw DriveError("that is outside the yard");
    }
    ThePlayer().Character().SetPosition(position);
}

void Driver::Carve(Vec3 center, float radius) {
    if (radius <= 0 || radius > 100) {
        throw DriveError("the radius must lie between 0 and 100");
    }
    // Only the layer comes from the digging tool's brush at that spot; centre and radius are the
    // caller's.
    const auto* runtime = ThePlayer().Points().CameraPoint->Find<TerrainDigRuntime>();
    TheTerrain().Edit(
        {.Center = center, .Size = radius, .Layer = runtime->BrushAt(center, {}, 1).Layer});
}

void Driver::Drop(const std::string& key, Vec3 at) {
    const CollectableSO* item = Assets::Find<CollectableSO>(key);
    CollectablesGenerator* generator = CollectablesGenerator::Instance();
    if (!item || !generator) {
        throw DriveError(fmt::format("there is no find {} to drop here", key));
    }
    if (!Yard::Reachable().Contains(at)) {
        throw DriveError("that is outside the yard");
    }
    // Put in its place before physics is switched on, so that it starts to fall from there.
    Collectable& find = generator->SpawnCollectable(*item);
    find.Owner().SetPosition(at);
    find.EnablePhysic(true);
}

void Driver::Set(const std::string& key, const std::string& value) {
    platform::Conditions& outside = _app->Surroundings().Outside;
    if (key == "ads") {
        outside.Ads = ChoiceOf<platform::AdBehaviour>(value);
    } else if (key == "store") {
        outside.Store = ChoiceOf<platform::StoreBehaviour>(value);
    } else if (key == "games") {
        outside.HasGameServicesAccount = ParseSwitch(value, "on", "off");
    } else if (key == "online") {
        outside.IsOnline = ParseSwitch(value, "on", "off");
    } else if (key == "disk") {
        SaveStore::Get().RefuseWrites(ParseSwitch(value, "full", "ok"));
    } else if (key.starts_with("remote.") && !key.ends_with('.')) {
        // Cuts at the first dot only: "remote.a.b" sets "a.b". A bare "remote." has no name left
        // and falls through to the refusal.
        outside.RemoteValues[key.substr(key.find('.') + 1)] = value;
    } else if (key == "url.country" || key == "url.payments" || key == "url.rates") {
        if (!platform::IsAcceptableAddress(value)) {
            throw DriveError("an address must be HTTPS, or HTTP on loopback");
        }
        // The part after the dot is the address's name, so "url.rates" sets "rates".
        outside.Addresses[key.substr(key.find('.') + 1)] = value;
    } else if (key == "key.payments") {
        outside.Credentials["payments"] = value;
    } else {
        throw DriveError("there is no setting " + key);
    }
}

Driver::Shot Driver::Draw() {
    // Made once and kept for later frames. The context comes first because the renderer needs it.
    if (!_renderer) {
        // The renderer draws into a target of its own, so the context needs no surface to speak of.
        _context.emplace(GlWindow::Kind::Offscreen, "trovenna-drive", Int2(16));
        _renderer.emplace();
    }
    Shot shot;
    // The graphics library may only queue the work, so the time includes waiting for it to finish.
    // Reading the picture back comes after and is not counted.
    shot.DrawMs = MillisecondsFor([&] {
        shot.Stats = _renderer->Draw();
        _renderer->Finish();
    });
    shot.Frame = _renderer->ReadFrame();
    return shot;
}
