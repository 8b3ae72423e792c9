#pragma once
// Base of every process-long manager reached through a static share()/shared() accessor. The
// accessor registers the new instance with autoDestroy(); at exit destroyAll() destroys every
// registered singleton in registration (first-use) order, those first made during the sweep last. A
// singleton deleted otherwise leaves the registry. Main thread only.
#include <vector>

class SingletonBase {
  public:
    virtual ~SingletonBase();
    // Deletes the class's single instance and clears its static pointer, so that a later share()
    // builds a fresh one.
    virtual void destroy() = 0;

    void autoDestroy();
    static void destroyAll();

    // The registry; created at static initialisation, before any share() can run.
    static std::vector<SingletonBase*>* listSingletonClass;
};
