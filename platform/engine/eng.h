#pragma once
// The engine in one include.

// Objects, geometry, colours, log.
#include "engine/base/AffineTransform.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"

// Application, director, view, scheduler, main-thread queue.
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/Engine.h"
#include "engine/director/GLView.h"
#include "engine/director/MainThreadQueue.h"
#include "engine/director/Scheduler.h"

// Node tree.
#include "engine/node/BlendProtocol.h"
#include "engine/node/ColorCapable.h"
#include "engine/node/ColorNode.h"
#include "engine/node/Layer.h"
#include "engine/node/LayerColor.h"
#include "engine/node/LayerRGBA.h"
#include "engine/node/Node.h"
#include "engine/node/Scene.h"

// Actions and easing.
#include "engine/action/Action.h"
#include "engine/action/ActionInterval.h"
#include "engine/action/ActionManager.h"
#include "engine/action/BezierTo.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Ease.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/RotateTo.h"
#include "engine/action/ScaleBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/action/TintBy.h"

// Touches and keys.
#include "engine/touch/HostInput.h"
#include "engine/touch/KeypadDelegate.h"
#include "engine/touch/KeypadDispatcher.h"
#include "engine/touch/StandardTouchDelegate.h"
#include "engine/touch/TargetedTouchDelegate.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/touch/TouchSet.h"

// Files and the user-default store.
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
