/*
 * Replays recorded drawings and text fields as Cairo calls. An Interpreter walks a drawing's
 * commands once, gathering a fill path and stroke pieces side by side, and hands both to a
 * callback whenever the fill changes and once more at the end. paintGraphics paints each such run,
 * while appendFillPath only adds the filled paths to the context. Text is placed from the lines
 * and widths TextField reports, and the installed measurer selects fonts through the same function
 * as the painting, so alignment agrees with the glyphs drawn.
 */
#include "runtime/host/CairoPaint.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt {

namespace {

// Unpacks 0xRRGGBB into channels from 0 to 1: 0xFF8000 gives 1, about 0.502, and 0.
void setColor(cairo_t* cr, std::uint32_t rgb, double alpha) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                        std::clamp(alpha, 0.0, 1.0));
}

// Move and Line use v[0] and v[1], Cubic uses all six with the end point last, and Close uses
// none.
struct PathOp {
  enum Kind { Move, Line, Cubic, Close } kind;
  double v[6];
};
using Path = std::vector<PathOp>;

void replay(cairo_t* cr, const Path& p) {
  for (const auto& op : p) {
    switch (op.kind) {
      case PathOp::Move: cairo_move_to(cr, op.v[0], op.v[1]); break;
      case PathOp::Line: cairo_line_to(cr, op.v[0], op.v[1]); break;
      case PathOp::Cubic: cairo_curve_to(cr, op.v[0], op.v[1], op.v[2], op.v[3], op.v[4], op.v[5]); break;
      case PathOp::Close: cairo_close_path(cr); break;
    }
  }
}

// Appends a closed ellipse of four cubic arcs.
void addEllipse(Path& p, double cx, double cy, double rx, double ry) {
  // Control point distance, as a share of the radius, at which a cubic closely follows a quarter
  // circle: 4/3 * (sqrt(2) - 1).
  const double k = 0.5522847498;
  p.push_back({PathOp::Move, {cx + rx, cy}});
  p.push_back({PathOp::Cubic, {cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry}});
  p.push_back({PathOp::Cubic, {cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy}});
  p.push_back({PathOp::Cubic, {cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry}});
  p.push_back({PathOp::Cubic, {cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy}});
  p.push_back({PathOp::Close, {}});
}

void addRoundRect(Path& p, double x, double y, double w, double h, double r) {
  // Corners may not overlap, so the radius stops at half the shorter side: 100 by 20 with radius
  // 50 gets 10.
  r = std::clamp(r, 0.0, std::min(std::abs(w), std::abs(h)) / 2);
  if (r <= 0) {
    p.push_back({PathOp::Move, {x, y}});
    p.push_back({PathOp::Line, {x + w, y}});
    p.push_back({PathOp::Line, {x + w, y + h}});
    p.push_back({PathOp::Line, {x, y + h}});
    p.push_back({PathOp::Close, {}});
    return;
  }
  const double k = 0.5522847498 * r;
  // The right and bottom edges.
  double r2 = x + w, b = y + h;
  p.push_back({PathOp::Move, {x + r, y}});
  p.push_back({PathOp::Line, {r2 - r, y}});
  p.push_back({PathOp::Cubic, {r2 - r + k, y, r2, y + r - k, r2, y + r}});
  p.push_back({PathOp::Line, {r2, b - r}});
  p.push_back({PathOp::Cubic, {r2, b - r + k, r2 - r + k, b, r2 - r, b}});
  p.push_back({PathOp::Line, {x + r, b}});
  p.push_back({PathOp::Cubic, {x + r - k, b, x, b - r + k, x, b - r}});
  p.push_back({PathOp::Line, {x, y + r}});
  p.push_back({PathOp::Cubic, {x, y + r - k, x + r - k, y, x + r, y}});
  p.push_back({PathOp::Close, {}});
}

// A thickness of zero or less means a hairline, resolved when painting.
struct LineState {
  bool on = false;
  double thickness = 0;
  std::uint32_t color = 0;
  double alpha = 1;
  LineCap cap = LineCap::Round;
};

// For Grad, gradient indexes the drawing's gradient list; -1 means none.
struct FillState {
  enum Kind { None, Solid, Grad } kind = None;
  std::uint32_t color = 0;
  double alpha = 1;
  int gradient = -1;
};

// Follows the recorded commands like a pen; `onRun` gets each finished fill run.
class Interpreter {
 public:
  explicit Interpreter(const Graphics& g) : g_(g) {}

  template <class OnRun>
  void run(OnRun onRun) {
    for (const auto& c : g_.commands()) {
      switch (c.op) {
        case Graphics::Op::LineStyle:
          // Segments gathered so far belong to the old style, so they are set aside before it is
          // replaced. The next segment starts again from the pen.
          endStrokePiece();
          line_ = {true, c.v[0], c.color, c.alpha, c.cap};
          break;
        case Graphics::Op::NoLine:
          endStrokePiece();
          line_ = {};
          break;
        case Graphics::Op::BeginFill:
          // The path so far must go out under the old fill before fill_ changes.
          finishRun(onRun);
          fill_ = {FillState::Solid, c.color, c.alpha, -1};
          break;
        case Graphics::Op::BeginGradient:
          finishRun(onRun);
          fill_ = {FillState::Grad, 0, 1, c.gradient};
          break;
        case Graphics::Op::EndFill:
          finishRun(onRun);
          fill_ = {};
          break;
        case Graphics::Op::MoveTo:
          pen_ = {c.v[0], c.v[1]};
          fillPath_.push_back({PathOp::Move, {pen_.x, pen_.y}});
          if (line_.on) stroke_.push_back({PathOp::Move, {pen_.x, pen_.y}});
          break;
        case Graphics::Op::LineTo:
          // The pen moves only after segment, which may need the old position as its starting
          // point.
          segment({PathOp::Line, {c.v[0], c.v[1]}});
          pen_ = {c.v[0], c.v[1]};
          break;
        case Graphics::Op::CurveTo: {
          // Quadratic to cubic: control points two thirds of the way to the control.
          double x0 = pen_.x, y0 = pen_.y, cx = c.v[0], cy = c.v[1], x = c.v[2], y = c.v[3];
          // From (0,0) by way of (3,3) to (6,0), the cubic's controls come out at (2,2) and (4,2).
          segment({PathOp::Cubic, {x0 + 2.0 / 3 * (cx - x0), y0 + 2.0 / 3 * (cy - y0), x + 2.0 / 3 * (cx - x),
                                   y + 2.0 / 3 * (cy - y), x, y}});
          pen_ = {x, y};
          break;
        }
        case Graphics::Op::CubicTo:
          segment({PathOp::Cubic, {c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]}});
          pen_ = {c.v[4], c.v[5]};
          break;
        case Graphics::Op::Rect: shape([&](Path& p) { addRoundRect(p, c.v[0], c.v[1], c.v[2], c.v[3], 0); }); break;
        case Graphics::Op::RoundRect:
          shape([&](Path& p) { addRoundRect(p, c.v[0], c.v[1], c.v[2], c.v[3], c.v[4]); });
          break;
        case Graphics::Op::Circle: shape([&](Path& p) { addEllipse(p, c.v[0], c.v[1], c.v[2], c.v[2]); }); break;
        case Graphics::Op::Ellipse:
          // The command stores a bounding box: 10, 20, 40, 30 becomes centre (30,35) with radii 20
          // and 15.
          shape([&](Path& p) {
            addEllipse(p, c.v[0] + c.v[2] / 2, c.v[1] + c.v[3] / 2, c.v[2] / 2, c.v[3] / 2);
          });
          break;
      }
    }
    // Sends out what is left, so a drawing that has no closing EndFill is still painted.
    finishRun(onRun);
  }

  struct StrokePiece {
    LineState style;
    Path path;
  };

 private:
  void segment(PathOp op) {
    // A path begun without MoveTo, or continued after a fill change, starts at the pen.
    if (fillPath_.empty()) fillPath_.push_back({PathOp::Move, {pen_.x, pen_.y}});
    fillPath_.push_back(op);
    if (line_.on) {
      if (stroke_.empty()) stroke_.push_back({PathOp::Move, {pen_.x, pen_.y}});
      stroke_.push_back(op);
    }
  }
  template <class Build>
  void shape(Build build) {
    Path p;
    build(p);
    fillPath_.insert(fillPath_.end(), p.begin(), p.end());
    if (line_.on) stroke_.insert(stroke_.end(), p.begin(), p.end());
    // The pen ends at the shape's first point, for a circle its rightmost. The builder must
    // therefore append at least one operation, starting with a Move.
    pen_ = {p.front().v[0], p.front().v[1]};
  }
  void endStrokePiece() {
    // A single operation is just the starting Move and draws nothing.
    if (line_.on && stroke_.size() > 1) pieces_.push_back({line_, stroke_});
    stroke_.clear();
  }
  template <class OnRun>
  void finishRun(OnRun& onRun) {
    // The current stroke must join pieces_ before the callback sees them. The callback gets
    // references that are cleared right after it returns, so it must not keep them.
    endStrokePiece();
    onRun(fill_, fillPath_, pieces_);
    fillPath_.clear();
    pieces_.clear();
    // A stroke goes on from the pen after the fill changes.
    if (line_.on) stroke_.push_back({PathOp::Move, {pen_.x, pen_.y}});
  }

  const Graphics& g_;
  LineState line_;
  FillState fill_;
  Point pen_;
  Path fillPath_;
  Path stroke_;
  std::vector<StrokePiece> pieces_;
};

// The radial form runs from a point at (x1, y1) to the circle of radius r around (x0, y0), kept
// just above zero in size. The caller owns the returned pattern and must destroy it.
cairo_pattern_t* makeGradient(const Gradient& gr) {
  cairo_pattern_t* p = gr.kind == GradientKind::Linear
                           ? cairo_pattern_create_linear(gr.x0, gr.y0, gr.x1, gr.y1)
                           : cairo_pattern_create_radial(gr.x1, gr.y1, 0, gr.x0, gr.y0, std::max(gr.r, 0.001));
  for (const auto& s : gr.stops)
    cairo_pattern_add_color_stop_rgba(p, std::clamp(s.ratio, 0.0, 1.0), ((s.color >> 16) & 0xFF) / 255.0,
                                      ((s.color >> 8) & 0xFF) / 255.0, (s.color & 0xFF) / 255.0,
                                      std::clamp(s.alpha, 0.0, 1.0));
  // Beyond the first and last stops, the end colours carry on.
  cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
  return p;
}

cairo_line_cap_t toCairo(LineCap c) {
  switch (c) {
    case LineCap::Butt: return CAIRO_LINE_CAP_BUTT;
    case LineCap::Square: return CAIRO_LINE_CAP_SQUARE;
    case LineCap::Round: break;
  }
  return CAIRO_LINE_CAP_ROUND;
}

// Tells whether the path draws at all, not whether it encloses anything: one line is enough, moves
// alone are not.
bool hasArea(const Path& p) {
  int drawing = 0;
  for (auto& op : p) if (op.kind == PathOp::Line || op.kind == PathOp::Cubic) ++drawing;
  return drawing > 0;
}

// The result may point into f.font, so use it only while f is alive and unchanged.
const char* fontFamily(const TextFormat& f) {
  // DejaVu stands in for every named font; its own families are kept.
  return f.font.rfind("DejaVu", 0) == 0 ? f.font.c_str() : "DejaVu Sans";
}

void selectFont(cairo_t* cr, const TextFormat& f) {
  cairo_select_font_face(cr, fontFamily(f), CAIRO_FONT_SLANT_NORMAL,
                         f.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  // A zero or negative size would collapse or flip the font matrix.
  cairo_set_font_size(cr, std::max(f.size, 0.1));
}

}  // namespace

void paintGraphics(cairo_t* cr, const Graphics& g) {
  if (g.empty()) return;
  Interpreter in(g);
  in.run([&](const FillState& fill, const Path& fillPath, const std::vector<Interpreter::StrokePiece>& pieces) {
    if (fill.kind != FillState::None && hasArea(fillPath)) {
      cairo_new_path(cr);
      replay(cr, fillPath);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      if (fill.kind == FillState::Solid) {
        setColor(cr, fill.color, fill.alpha);
        cairo_fill(cr);
      } else if (fill.gradient >= 0 && fill.gradient < static_cast<int>(g.gradients().size())) {
        cairo_pattern_t* pat = makeGradient(g.gradients()[fill.gradient]);
        cairo_set_source(cr, pat);
        cairo_fill(cr);
        // Cairo holds its own reference while the pattern is the source; this gives back ours.
        cairo_pattern_destroy(pat);
      }
      // Clears the path also when the gradient index was out of range and nothing was filled.
      cairo_new_path(cr);
    }
    for (const auto& piece : pieces) {
      cairo_new_path(cr);
      replay(cr, piece.path);
      double w = piece.style.thickness;
      if (w <= 0) {
        // Hairline: one device pixel whatever the scale.
        double dx = 1, dy = 0;
        // At a scale of 4, one device pixel is 0.25 user units, so the line becomes 0.25 wide.
        cairo_device_to_user_distance(cr, &dx, &dy);
        w = std::hypot(dx, dy);
      }
      cairo_set_line_width(cr, w);
      cairo_set_line_cap(cr, toCairo(piece.style.cap));
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      setColor(cr, piece.style.color, piece.style.alpha);
      cairo_stroke(cr);
    }
  });
}

// Runs pile up in the context's path without being painted. Strokes are ignored, colour and alpha
// play no part, and the caller chooses the fill rule.
void appendFillPath(cairo_t* cr, const Graphics& g) {
  if (g.empty()) return;
  Interpreter in(g);
  in.run([&](const FillState& fill, const Path& fillPath, const std::vector<Interpreter::StrokePiece>&) {
    if (fill.kind != FillState::None && hasArea(fillPath)) replay(cr, fillPath);
  });
}

void paintText(cairo_t* cr, const TextField& tf) {
  if (tf.text().empty()) return;
  const TextFormat& f = tf.format();
  selectFont(cr, f);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  const auto& lines = tf.lines();
  // The 4 is a margin of 2 on each side. For text 100 wide the box is 104, and every alignment
  // puts the widest line at x = 2.
  double boxW = tf.boxWidth() > 0 ? tf.boxWidth() : tf.textWidth() + 4;
  cairo_save(cr);
  // Clips only when both sides of the box are set; the restore at the end lifts the clip.
  if (tf.boxWidth() > 0 && tf.boxHeight() > 0) {
    cairo_rectangle(cr, 0, 0, tf.boxWidth(), tf.boxHeight());
    cairo_clip(cr);
  }
  setColor(cr, f.color, 1);
  for (size_t i = 0; i < lines.size(); ++i) {
    // An empty line still takes up its height, since positions come from i.
    if (lines[i].empty()) continue;
    double w = tf.lineWidth(i);
    double x = 2;
    if (f.align == TextAlign::Center) x = (boxW - w) / 2;
    else if (f.align == TextAlign::Right) x = boxW - 2 - w;
    // Cairo places text by its baseline, hence the ascent. With a line height of 20 and an ascent
    // of 15, the second line sits at 2 + 20 + 15 = 37.
    double baseline = 2 + i * tf.lineHeight() + fe.ascent;
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, lines[i].c_str());
  }
  // The path is not part of what cairo_restore brings back, and showing text leaves a current
  // point behind.
  cairo_new_path(cr);
  cairo_restore(cr);
}

void installCairoTextMeasurer() {
  TextField::setMeasurer([](const TextFormat& f, const std::string& line) {
    // Measuring needs a context but no pixels, so one tiny surface is made at the first call and
    // reused.
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    static cairo_t* cr = cairo_create(surface);
    selectFont(cr, f);
    cairo_text_extents_t te;
    cairo_text_extents(cr, line.c_str(), &te);
    // The advance, unlike the ink width, counts trailing spaces. The height depends on the size
    // alone, so it is the same for every line of a format.
    return TextSize{te.x_advance, f.size * 1.17};
  });
}

}  // namespace rt
