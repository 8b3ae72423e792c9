#pragma once
// The farm-load chain's replies, reached from the dispatcher's table (GameClientListener): each applies
// its part of the farm shown (the own or a neighbour's) and asks for the next, until the machines'
// reply completes the load. A success cut short stops the load (Game::processLoadFailed).
namespace handlers {

void onFieldData(int command, const char* payload, int length);
void onCoopData(int command, const char* payload, int length);
void onAnimalData(int command, const char* payload, int length);
void onMachineData(int command, const char* payload, int length);
void onMapItemData(int command, const char* payload, int length);
void onFruitTreeData(int command, const char* payload, int length);
void onExpansionData(int command, const char* payload, int length);
void onDecoData(int command, const char* payload, int length);
void onDynamicDecoData(int command, const char* payload, int length);
void onPetCoopData(int command, const char* payload, int length);
void onPetData(int command, const char* payload, int length);

}  // namespace handlers
