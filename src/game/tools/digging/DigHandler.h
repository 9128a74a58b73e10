#pragma once

#include "game/tools/digging/TerrainDigRuntime.h"

// Turns everything that digs into a request to edit the ground.
class DigHandler final : public Component {
public:
    explicit DigHandler(TerrainDigRuntime& digRuntime) : _digRuntime(digRuntime) {}

private:
    void OnEnable() override;
    void ListenToHandTools();
    void DigByHand(HandObjectsTypes tool);
    void OnExplode(const Blast& blast, const DigToolData& data);

    Ref<TerrainDigRuntime> _digRuntime;
    // Of the tool in hand.
    DigToolData _digToolData;
    float _skillCoefficient = 1;
    float _plantCoefficient = 1;
    bool _isReadyToDig = false;
};
