#pragma once
// The physics module in one include: worlds, bodies, shapes and contacts (see each header).

#include "engine/physics/body.h"
#include "engine/physics/circle_shape.h"
#include "engine/physics/contact.h"
#include "engine/physics/edge_shape.h"
#include "engine/physics/polygon_shape.h"
#include "engine/physics/shape.h"
#include "engine/physics/world.h"
