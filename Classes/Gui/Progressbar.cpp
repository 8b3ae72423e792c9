#include "Gui/Progressbar.h"

#include "Gui/CScaleSprite.h"
#include "ResMgr/ResMgr.h"
#include "Utility/ScreenUtils.h"
#include "engine/sprite/ProgressTimer.h"

using namespace eng;

Progressbar::Progressbar() = default;

Progressbar::Progressbar(const char* barFrame, const char* backgroundFrame) {
    setSprite(ResMgr::getSprite(backgroundFrame ? backgroundFrame : ""));
    CScaleSprite* fill = CScaleSprite::create(barFrame ? barFrame : "");
    if (fill) {
        bar = ProgressTimer::create(fill);
        bar->setScale(ScreenUtils::imageScale());
        addChild(bar);
        bar->setType(ProgressTimer::Type::Bar);
        bar->setMidpoint(Point(0.0f, 0.5f));
        bar->setBarChangeRate(Point(1.0f, 0.0f));
        bar->setPosition(Point(getWidth() * 0.005f, getHeight() * 0.1f));
    }
    setZOrder(-1);
}

void Progressbar::setPercent(float percent, bool animate) {
    animating = animate;
    target = percent;
    if (animate) {
        if (percent < current) current = 0.0f;
        step = (target - current) / 50;
        return;
    }
    if (bar) bar->setPercentage(percent);
    current = percent;
}

void Progressbar::onUpdate() {
    if (!animating) return;
    current += step;
    if (current > target) {
        // The step that would pass the target ends the fill exactly at the target, so float
        // rounding never leaves the bar a step short.
        animating = false;
        current = target;
    }
    if (bar) bar->setPercentage(current);
}
