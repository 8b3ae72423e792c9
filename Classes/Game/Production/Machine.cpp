#include "Game/Production/Machine.h"

#include "Game/Product.h"

Machine::~Machine() {
    for (Product* product : productQueue) product->release();
    for (Product* product : completedProducts) product->release();
}

void Machine::processSpeedUpBuilding() {}

void Machine::processDoneBuild() {}

void Machine::setBuiltSince(long long start) { builtSince = start; }

void Machine::addProductQueue(Product* product) {
    if (!product) return;
    product->retain();
    productQueue.push_back(product);
}

void Machine::addProductComplete(Product* product) {
    if (!product) return;
    product->retain();
    completedProducts.push_back(product);
}

void Machine::initCompletedProduct() { completedCount = static_cast<int>(completedProducts.size()); }
