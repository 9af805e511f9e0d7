/*
 * Registers the rear kelp layer for creation by name.
 */
#include "game/ruvezuzivevad/KelpBackgroundRear.hpp"

#include "runtime/art/ClassRegistry.hpp"

RT_REGISTER_CLASS("ruvezuzivevad.KelpBackgroundRear", KelpBackgroundRear);
