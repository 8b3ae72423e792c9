#pragma once
// The replies about the objects on the map, reached from the dispatcher's table (GameClientListener):
// placing, building, feeding and collecting, the order boat and its dock, the train gate and the mine.
namespace handlers {

void onPlaceObject(int command, const char* payload, int length);
void onPlaceAnimal(int command, const char* payload, int length);
void onMachineBuilt(int command, const char* payload, int length);
void onSpeedUpBuilding(int command, const char* payload, int length);
void onPetFood(int command, const char* payload, int length);
void onGroupFruit(int command, const char* payload, int length);
void onItemDrop(int command, const char* payload, int length);
void onDecoReward(int command, const char* payload, int length);
void onStoragePositions(int command, const char* payload, int length);

void onOrderBoatData(int command, const char* payload, int length);
void onFillOrderBoat(int command, const char* payload, int length);
void onNeedHelpOrderBoat(int command, const char* payload, int length);
void onHelpOrderBoat(int command, const char* payload, int length);
void onCastOffOrderBoat(int command, const char* payload, int length);
void onOrderBoatDeparture(int command, const char* payload, int length);
void onDockBuilding(int command, const char* payload, int length);
void onOrderBoatHelped(int command, const char* payload, int length);

void onTrainGateBuilding(int command, const char* payload, int length);
void onMineData(int command, const char* payload, int length);
void onMineBuilding(int command, const char* payload, int length);
void onMining(int command, const char* payload, int length);

}  // namespace handlers
