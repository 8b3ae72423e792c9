#pragma once
// A map object of the farm.

class Model {
public:
    virtual ~Model() = default;
    // Whether a corner of the object's area lies inside the visible area.
    virtual bool isInScreen() { return false; }
};
