/*
 * Holds a text with its format and box, and breaks it into measured lines only when a size or line
 * is asked for. Setters that alter something call changed(), which takes a new version and marks
 * the layout stale; layout() then rebuilds lines and widths together on the next query.
 */
#include "runtime/display/TextField.hpp"

#include <algorithm>
#include <sstream>

namespace rt {

namespace {
std::uint64_t nextTextVersion = 1;
TextMeasurer& measurer() {
  // Being local to the function, it is built on first use, so it is ready even for calls made
  // during static initialisation.
  static TextMeasurer m;
  return m;
}
}  // namespace

void TextField::setMeasurer(TextMeasurer m) { measurer() = std::move(m); }

TextSize TextField::measure(const TextFormat& f, const std::string& line) {
  if (measurer()) return measurer()(f, line);
  // Estimate: DejaVu Sans averages a little over half an em per glyph.
  size_t glyphs = 0;
  // Skips UTF-8 continuation bytes, so a two-byte letter counts as one glyph. Ten plain glyphs at
  // size 20 come to 10 * 20 * 0.58 = 116 wide.
  for (unsigned char ch : line) if ((ch & 0xC0) != 0x80) ++glyphs;
  return {glyphs * f.size * (f.bold ? 0.62 : 0.58), f.size * 1.17};
}

TextField::TextField() : version_(++nextTextVersion) { setMouseEnabled(false); }

TextField::TextField(std::string text, TextFormat format, double boxWidth, double boxHeight)
    : text_(std::move(text)), format_(std::move(format)), boxWidth_(boxWidth), boxHeight_(boxHeight),
      version_(++nextTextVersion) {
  // Wraps only if the box is taller than two font sizes: at size 20, a height of 40 stays
  // unwrapped and 41 wraps. It reads format_ because the parameter has been moved from.
  wordWrap_ = boxWidth > 0 && boxHeight > format_.size * 2;
  setMouseEnabled(false);
}

void TextField::changed() {
  version_ = ++nextTextVersion;
  laidOut_ = false;
  invalidate();
}

void TextField::setText(std::string t) { if (t != text_) { text_ = std::move(t); changed(); } }
void TextField::setFormat(const TextFormat& f) { format_ = f; changed(); }
void TextField::setColor(std::uint32_t rgb) { format_.color = rgb; changed(); }
void TextField::setSize(double s) { format_.size = s; changed(); }
void TextField::setAlign(TextAlign a) { format_.align = a; changed(); }
void TextField::setBold(bool b) { format_.bold = b; changed(); }
void TextField::setBoxSize(double w, double h) { boxWidth_ = w; boxHeight_ = h; changed(); }
void TextField::setWidth(double w) { boxWidth_ = w; changed(); }
void TextField::setHeight(double h) { boxHeight_ = h; changed(); }
void TextField::setWordWrap(bool w) { wordWrap_ = w; changed(); }

double TextField::width() const { return contentBounds().width * std::abs(scaleX()); }
double TextField::height() const { return contentBounds().height * std::abs(scaleY()); }

void TextField::layout() const {
  if (laidOut_) return;
  lines_.clear();
  widths_.clear();
  std::string para;
  std::istringstream in(text_);
  auto pushLine = [&](const std::string& l) {
    lines_.push_back(l);
    widths_.push_back(measure(format_, l).width);
  };
  // A newline at the very end adds no extra line, while an empty line in the middle is kept.
  while (std::getline(in, para)) {
    if (!para.empty() && para.back() == '\r') para.pop_back();
    if (!wordWrap_ || boxWidth_ <= 0) {
      pushLine(para);
      continue;
    }
    std::string line;
    std::istringstream words(para);
    std::string w;
    // Splitting on whitespace means that wrapped text loses its indents and repeated spaces.
    while (words >> w) {
      std::string trial = line.empty() ? w : line + " " + w;
      // A box 100 wide leaves 96 for text, matching the 4 that contentBounds() adds. A single word
      // that is too wide is not split and gets its own line.
      if (!line.empty() && measure(format_, trial).width > boxWidth_ - 4) {
        pushLine(line);
        line = w;
      } else {
        line = trial;
      }
    }
    pushLine(line);
  }
  // Empty text still gets one empty line, so lines() is never empty; textHeight() checks the text
  // itself and returns 0.
  if (lines_.empty()) pushLine("");
  laidOut_ = true;
}

const std::vector<std::string>& TextField::lines() const { layout(); return lines_; }
double TextField::lineHeight() const { return format_.size * 1.17 + format_.leading; }
double TextField::lineWidth(size_t i) const { layout(); return i < widths_.size() ? widths_[i] : 0; }
double TextField::textWidth() const {
  layout();
  return widths_.empty() ? 0 : *std::max_element(widths_.begin(), widths_.end());
}
double TextField::textHeight() const {
  layout();
  return text_.empty() ? 0 : lines_.size() * lineHeight();
}

Rect TextField::contentBounds() const {
  // A box side of zero or less means that side follows the text.
  double w = boxWidth_ > 0 ? boxWidth_ : textWidth() + 4;
  double h = boxHeight_ > 0 ? boxHeight_ : textHeight() + 4;
  return {0, 0, w, h};
}

}  // namespace rt
