#pragma once
// One of the eight full-screen layers of the root scene (index 0 to 7), or, made without an index,
// a plain container layer.
#include "engine/node/Layer.h"

class Layer : public eng::Layer {
  public:
    static Layer* create(int index);
    static Layer* create();

    int getIndex() const { return index; }

  protected:
    explicit Layer(int index) : index(index) {}
    Layer() = default;

  private:
    int index = -1;
};
