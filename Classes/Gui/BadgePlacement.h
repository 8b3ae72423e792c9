#pragma once
// Badges stand beside a button's image, as siblings in the image's parent, drawn by z-order
// against it.
class Image;

// Adds the badge to the image's parent at the z-order; false (and the badge left alone) when the
// button has no placed image yet.
bool attachBeside(Image* image, Image* badge, int zOrder);
