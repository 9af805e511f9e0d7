#pragma once
// Easing curves: the fraction of the way from start to end at elapsed fraction u.
namespace rt {

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, CircIn, CircOut, CircInOut, SineIn, SineOut, SineInOut,
                  ElasticOut, BounceOut, BackOut, BackIn, StrongOut, StrongIn };

double applyEase(Ease e, double u);

}  // namespace rt
