#pragma once
// The pool of map objects.

class ObjectPoolMgr {
public:
};

extern ObjectPoolMgr* objectPoolMgr;
