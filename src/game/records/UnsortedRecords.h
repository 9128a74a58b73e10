#pragma once

#include <vector>

#include "engine/core/Math.h"

// Two tallies that are no part of the save.

// Models that have been found, in slots, and those that have been sorted into a collection.
struct CollectionData {
    static constexpr int Empty = -1;

    int UnsortedCount = 0;
    std::vector<int> UnsortedModels;
    std::vector<bool> Collection;

    CollectionData(int slots, int models) : UnsortedModels(slots, Empty), Collection(models) {}

    // False when every slot is taken.
    bool AddModel(int model) {
        if (UnsortedCount == std::ssize(UnsortedModels)) {
            return false;
        }
        UnsortedModels[UnsortedCount++] = model;
        return true;
    }

    bool HasModel(int model) const {
        return std::count(UnsortedModels.begin(), UnsortedModels.begin() + UnsortedCount, model) >
               0;
    }

    void ClearModels() {
        std::fill(UnsortedModels.begin(), UnsortedModels.end(), Empty);
        UnsortedCount = 0;
    }
};

struct UnsortedTreasuresData {
    int GoldenPiecesCount = 0;
    float GoldenPiecesWeight = 0;
    int SilverPiecesCount = 0;
    float SilverPiecesWeight = 0;
    int Diamonds = 0;
    int Emeralds = 0;
    int Sapphires = 0;
    int Rubies = 0;

    int GetGoldenPiecesCount() const { return Damped(GoldenPiecesCount); }
    int GetSilverPiecesCount() const { return Damped(SilverPiecesCount); }

    // Past 70, a count grows ever more slowly.
    static int Damped(int count) {
        return count <= 70 ? count : static_cast<int>(25 * std::pow(count, 0.27));
    }
};
