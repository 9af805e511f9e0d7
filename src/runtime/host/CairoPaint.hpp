#pragma once
// Turns one recorded drawing or one text field into Cairo calls, in the current
// user space of the context. The renderer decides where (and whether it caches).
//
// A drawing is read as a pen would follow it: the fill in force when a path is
// drawn fills it (non-zero winding, so overlapping shapes of one fill make
// their union; every sub-path closed), and the line style in force
// strokes each segment; a fill run's strokes are laid over its fill.
#include <cairo.h>

#include "runtime/display/Graphics.hpp"
#include "runtime/display/TextField.hpp"

namespace rt {

void paintGraphics(cairo_t* cr, const Graphics& g);
// Adds the filled areas of the drawing to the current path (for masks).
void appendFillPath(cairo_t* cr, const Graphics& g);
void paintText(cairo_t* cr, const TextField& tf);

// Makes TextField measure with the same fonts the renderer draws with.
void installCairoTextMeasurer();

}  // namespace rt
