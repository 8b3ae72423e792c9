#pragma once
// What watches every packet the game sends on either socket: the part that registers it (the
// tutorial, whose steps complete on the requests they stand for) sees a packet before it is queued
// and hears when it has been.
class CPacket;

struct SendWatch {
    void (*sending)(CPacket* packet) = nullptr;
    void (*queued)() = nullptr;
};

// Replaces the watch; an empty one watches nothing.
void watchSends(SendWatch watch);
const SendWatch& sendWatch();
