#pragma once
// The one fish drawing of the game. Every species is a row of a table (outline,
// fins, tail, snout, markings and colours); paintFish draws that row at one of the
// three sizes, and the clip builders give the fish picture its usual layers:
//   picture frame FishId -> "fish_mc" (frame 1 + SizeId) -> "fish_mc" (the fish)
//   -> "fish_mc" (a 45-frame swimming animation).
//
// A drawing fills exactly the box fishBox() gives, centred on the origin (a
// transparent box is part of the drawing), so a hit test that reads the box and
// one that reads the drawn bounds agree. Fish face left unless asked otherwise.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/Geometry.hpp"
#include "runtime/display/Graphics.hpp"
#include "runtime/display/MovieClip.hpp"

namespace art {

constexpr int FISH_SPECIES = 20;
constexpr int FISH_SIZE_BABY = 0;
constexpr int FISH_SIZE_NORMAL = 1;
constexpr int FISH_SIZE_MONSTER = 2;
// Frames of the swimming animation (the hooked bait steps through 1, 15, 30, 45).
constexpr int FISH_SWIM_FRAMES = 45;

enum class FishForm { Torpedo, Deep, Round, Long, Eel, Disc };
enum class FishTail { Fork, Round, Lunate, Fan, Whip, Shark, Lobed };
enum class FishDorsal { Low, Tall, Sail, Spiny, Long, Lobed };
enum class FishSnout { Plain, Bill, Saw, Fangs, Barbels, Upturned, Beak };
enum class FishMarks { None, Bands, Stripe, Spots, Bars, Waves, Scales, EyeSpot, Lion, Belly };

// One species' look. Sizes are those of the normal fish, box included.
struct FishLook {
  const char* name;
  double length;  // px, box width at normal size
  double height;  // px, box height at normal size
  FishForm form;
  FishTail tail;
  FishDorsal dorsal;
  FishSnout snout;
  FishMarks marks;
  std::uint32_t back, belly, fin, mark;
};

// Row fishId (1..20) of the species table; ids outside are clamped.
const FishLook& fishLook(int fishId);

// Size of the whole drawing of a fish at a size (SizeId 0..2), centred on the origin.
double fishScaleForSize(int sizeId);
rt::Rect fishBox(int fishId, int sizeId, double scale = 1);

struct FishPose {
  double x = 0, y = 0;   // centre of the box
  double scale = 1;      // on top of the size's own scale
  bool faceRight = false;
  double swim = 0;       // 0..1 around the tail's beat
};

// Draws the fish into g (it adds to what g holds).
void paintFish(rt::Graphics& g, int fishId, int sizeId, const FishPose& pose = {});

// The swimming animation: FISH_SWIM_FRAMES frames, playing.
std::shared_ptr<rt::MovieClip> makeFishSwimClip(int fishId, int sizeId, bool faceRight = false,
                                                double scale = 1);
// The fish: a clip whose child "fish_mc" is the swimming animation, or one
// still pose when `swimming` is false (a picture with no frames to step).
std::shared_ptr<rt::MovieClip> makeFishClip(int fishId, int sizeId, bool faceRight = false,
                                            double scale = 1, bool swimming = true);
// The size clip: frames 1..3 (1 + SizeId), each with the fish as "fish_mc".
std::shared_ptr<rt::MovieClip> makeFishSizeClip(int fishId, bool faceRight = false, double scale = 1,
                                                bool swimming = true);
// Puts the 20 species on frames first..first+19 of clip, each as a "fish_mc" size clip.
void placeFishPictures(rt::MovieClip& clip, int firstFrame = 1, bool faceRight = false,
                       double scale = 1, bool swimming = true);

}  // namespace art
