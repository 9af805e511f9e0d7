/*
 * Registers the middle kelp layer for creation by name.
 */
#include "game/ruvezuzivevad/KelpBackgroundMiddle.hpp"

#include "runtime/art/ClassRegistry.hpp"

RT_REGISTER_CLASS("ruvezuzivevad.KelpBackgroundMiddle", KelpBackgroundMiddle);
