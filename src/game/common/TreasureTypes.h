/*
 * Declares the named enumerations for the kinds of collectable, their rarity and the two types of
 * collection.
 */
#pragma once

#include "engine/core/Enum.h"

NAMED_ENUM(CollectableTypes, DefaultCollectable, SignWithText, Battery, Chest, Key, HardCurrency,
           GiftBox, Trash, Piggy, HouseTrash, Safe, Bone, SpecialOffer, Soda, NativeIAP, PlantSeed,
           Plant, Radar);
NAMED_ENUM(CollectableRarity, Default, Rare, Epic, Legendary);
NAMED_ENUM(CollectionTypes, Dinosaur, Album);
