#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

class Object;

namespace GlobalFunctions {

// Each rounds up to a step, may take a little off, and has a floor.
int GetRoundedPrice(float price);
int GetRoundedPrice50(float price);
int GetRoundedPrice100(float price);
int GetRoundedPrice10(float price);
int GetRoundedPrice10Minus10(float price);
int GetRoundedPrice5Minus1(float price);
// To the nearest, halves to the even neighbour.
int GetRoundedPrice1(float price);

std::string GetFormattedTimeStringMMSS(int seconds);
std::string GetFormattedTimeStringHHMMSS(int seconds);

Vec3 RotatePointAroundYAxis(Vec3 point, float angleDegrees);
Vec3 RotatePointAroundPoint(Vec3 point, Vec3 center, float angleDegrees);

bool IsVersionAOldernThanVersionB(std::string_view versionA, std::string_view versionB);

void SetLayerAllChildren(Object& root, Layer layer);
void DestroyAllChildren(Object& parent);

}  // namespace GlobalFunctions
