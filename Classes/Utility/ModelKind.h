#pragma once
// The kinds of map object, by the type code that stored files, the map layout, the tables and the
// server carry; the numbers are part of those formats and never change. Codes 4, 7, 16 to 22 and 35
// name no kind.
#include <optional>

enum class ModelKind : int {
    Animal = 1,
    Field = 2,
    Coop = 3,
    Machine = 5,
    Deco = 6,
    FruitTree = 8,
    Silo = 9,
    Warehouse = 10,
    Fixed = 11,  // a fixed building of the layout, built by name
    Forest = 12,
    PetHouse = 13,
    BeehiveTree = 14,
    BushFlower = 15,
    Mine = 23,
    Pet = 24,
    Dock = 25,
    LuckyBox = 26,
    FishingHouse = 27,
    FishingBoat = 28,
    LobsterMachine = 29,
    Placeholder = 30,  // what `GameWorld::addModelNone` puts where an object could not be built
    GuildHouse = 31,
    EventAnimal = 32,
    GiftBox = 33,
    Bee = 34,
    TrainGate = 36,
    TutorialGuide = 37,
    Ufo = 38,
    DogCare = 39,
    Butterfly = 40,
    Character = 90,  // the walking characters (`GameWorld::createNpc`)
};

// The type code of a kind, as it is written to the server and to files.
constexpr int modelCode(ModelKind kind) {
    return static_cast<int>(kind);
}

// The kind a type code from outside names, or none for a number that names no kind.
constexpr std::optional<ModelKind> modelKindFromCode(int code) {
    switch (static_cast<ModelKind>(code)) {
        case ModelKind::Animal:
        case ModelKind::Field:
        case ModelKind::Coop:
        case ModelKind::Machine:
        case ModelKind::Deco:
        case ModelKind::FruitTree:
        case ModelKind::Silo:
        case ModelKind::Warehouse:
        case ModelKind::Fixed:
        case ModelKind::Forest:
        case ModelKind::PetHouse:
        case ModelKind::BeehiveTree:
        case ModelKind::BushFlower:
        case ModelKind::Mine:
        case ModelKind::Pet:
        case ModelKind::Dock:
        case ModelKind::LuckyBox:
        case ModelKind::FishingHouse:
        case ModelKind::FishingBoat:
        case ModelKind::LobsterMachine:
        case ModelKind::Placeholder:
        case ModelKind::GuildHouse:
        case ModelKind::EventAnimal:
        case ModelKind::GiftBox:
        case ModelKind::Bee:
        case ModelKind::TrainGate:
        case ModelKind::TutorialGuide:
        case ModelKind::Ufo:
        case ModelKind::DogCare:
        case ModelKind::Butterfly:
        case ModelKind::Character:
            return static_cast<ModelKind>(code);
    }
    return std::nullopt;
}
