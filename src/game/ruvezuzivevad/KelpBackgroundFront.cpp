/*
 * Registers the front kelp layer for creation by name.
 */
#include "game/ruvezuzivevad/KelpBackgroundFront.hpp"

#include "runtime/art/ClassRegistry.hpp"

RT_REGISTER_CLASS("ruvezuzivevad.KelpBackgroundFront", KelpBackgroundFront);
