#pragma once
// A map object that produces on a timer (field, farm animal, fruit tree): one growth contract and the
// common harvest steps. What is harvested and how much come from the tables by type code and type id.
#include <memory>

#include "Game/Model.h"
#include "Game/Production/Contract.h"

class NPCAction : public Model {
  public:
    ~NPCAction() override = default;

    virtual void harvest() {}
    virtual void setContract(std::unique_ptr<Contract> value);
    virtual void signContract();
    virtual void action() {}
    virtual bool hasContract() { return contract != nullptr; }
    virtual bool canSignContract() { return !hasContract(); }
    virtual bool canHarvest();
    virtual int addProduct();
    virtual void addEffAddProduct();
    virtual bool canDoActionHarvest(bool showFull);
    virtual void doFinishContract();
    void clean() override;

    Contract* getContract() const { return contract.get(); }
    int getNumProduct() const;

  private:
    std::unique_ptr<Contract> contract;
};
