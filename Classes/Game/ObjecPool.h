#pragma once
// The pool mix-in of every map object: the key under which a pooled object waits.
#include <string>

class ObjecPool {
  public:
    virtual ~ObjecPool() = default;
    virtual void doAddPool() {}
    virtual void doGetPool() {}

    int getPoolType() const { return poolType; }
    const std::string& getPoolTypeId() const { return poolTypeId; }

  protected:
    int poolType = 0;
    std::string poolTypeId;
};
