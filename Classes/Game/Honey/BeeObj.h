#pragma once
// The record of a bought or loaded bee: the beehive tree and the beehive it lives in.

struct BeeObj {
    int treeId = -1;
    int hiveId = -1;
};
