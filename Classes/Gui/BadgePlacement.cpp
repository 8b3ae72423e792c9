/*
 * Makes a badge a sibling of an image by adding it to the image's parent.
 */
#include "Gui/BadgePlacement.h"

#include "Gui/Image.h"

bool attachBeside(Image* image, Image* badge, int zOrder) {
    if (!image || !badge || !image->getParent()) return false;
    image->getParent()->addChild(badge, zOrder);
    return true;
}
