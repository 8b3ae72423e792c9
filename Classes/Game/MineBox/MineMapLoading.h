#pragma once
// The mine map's loading layer, made on first use.

class MineMapLoading {
  public:
    static MineMapLoading* getInstane();
    void show();
    void setVisible(bool visible);
};
