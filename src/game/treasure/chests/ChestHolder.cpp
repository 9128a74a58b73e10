/*
 * Keeps the chests standing in the zone in step with the saved cells. Build lays out the places,
 * and after a load or a pickup UpdateChestList fills those that are stored but still bare. An
 * opened chest leaves the save at once but its place only after a delay and a shrink, when Release
 * updates the list again.
 */
#include "game/treasure/chests/ChestHolder.h"

#include "engine/animation/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "game/events/Foundation.h"
#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/ads/AdsSystem.h"
#include "game/services/store/PlayStoreServicesHandler.h"

namespace {

// Two rows of four, the front row nearer the plot.
constexpr int PlacesInARow = 4;
const Vec2 PlaceStep{1.45f, 1.6f};

}  // namespace

ChestHolder& ChestHolder::Build(Object& zone, SceneNames scene) {
    auto& holder = zone.Attach<ChestHolder>();
    holder._scene = scene;
    Object& border = zone.AddChild("ChestZoneBorder");
    border.Attach<MeshRenderer>(Model::Named("chest_zone_border"));
    border.SetActive(false);
    holder._chestZoneBorder = border;
    for (int number = 0; number < GlobalConstants::ChestMaxCount; ++number) {
        const int column = number % PlacesInARow;
        const int row = number / PlacesInARow;
        // Centres the grid on the zone. Number 5 is column 1, row 1: x = (1 - 1.5) * 1.45 = -0.725
        // and z = 0.5 * 1.6 = 0.8.
        const Vec3 at{(static_cast<float>(column) - (PlacesInARow - 1) / 2.0f) * PlaceStep.x, 0,
                      (static_cast<float>(row) - 0.5f) * PlaceStep.y};
        holder._chestPoints[number] = zone.AddChild("ChestPoint", at);
    }
    return holder;
}

void ChestHolder::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading,
           [this](SaveData& data) { UpdateChestList(data.Chests); });
    Listen(events::ChestCollectable::OnCollectChest,
           [this](CollectableRarity) { UpdateChestList(SaveSystem::Data().Chests); });
    Listen(events::Chest::OnCompleteOpenChest, &ChestHolder::OnCompleteOpenChest);
}

void ChestHolder::UpdateChestList(ChestsSaveData& data) {
    const ChestsSaveData::Row& cells = data.GetChestsData(static_cast<int>(_scene));
    bool isAnyStored = false;
    for (int number = 0; number < GlobalConstants::ChestMaxCount; ++number) {
        const ChestCell& cell = cells[number];
        if (cell.IsFree) {
            continue;
        }
        isAnyStored = true;
        // An occupied place is left alone, so a repeated update neither doubles a chest nor draws
        // its reward again.
        if (_chests[number]) {
            continue;
        }
        Chest& chest = Chest::Build(*_chestPoints[number], cell.Type);
        chest.Initialize(_settings.RewardList->GetRandomChestReward(cell.Type), cell.Type, number,
                         _scene);
        _chests[number] = chest;
    }
    _chestZoneBorder->SetActive(isAnyStored);
}

void ChestHolder::OnCompleteOpenChest(CollectableRarity, int number) {
    // Frees the cell before the chest is gone from sight. A chest picked up meanwhile can be
    // stored here, but is not built while _chests still holds the old one.
    SaveSystem::Data().Chests.ClearChest(number, _scene);
    SaveSystem::Save(false);
    AdsSystem* ads = AdsSystem::Instance();
    if (!ads || !ads->TryToShowInterstitial(InterstitialPlacementTypes::OnOpenChest)) {
        PlayStoreServicesHandler::CallRateUs();
    }
    After(_settings.DeactivateDelay, [this, number] { Release(number); });
}

// The closed chest shrinks away, and a chest stored in its place meanwhile takes its stand.
void ChestHolder::Release(int number) {
    Ref<Chest> chest = _chests[number];
    if (!chest) {
        return;
    }
    Tween::Scale(*this, chest->Owner(), Vec3(0), _settings.ShrinkTime).Then([this, number] {
        if (_chests[number]) {
            _chests[number]->Owner().Destroy();
        }
        // Must be emptied before the update, which would otherwise take the place for occupied and
        // skip a chest waiting in the save.
        _chests[number] = {};
        UpdateChestList(SaveSystem::Data().Chests);
    });
}
