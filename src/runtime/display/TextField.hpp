#pragma once
// A run-time text: one or more lines in a box of a given width, aligned left,
// centre or right. Measuring uses the host's fonts once a host has installed its
// measurer; before that (plain unit tests) an estimate of the same shape is used.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.hpp"

namespace rt {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
  std::string font = "DejaVu Sans";
  double size = 16;
  std::uint32_t color = 0x000000;
  bool bold = false;
  TextAlign align = TextAlign::Left;
  double leading = 2;  // extra pixels between lines
};

struct TextSize {
  double width = 0;
  double height = 0;
};

// Measures one line of text in a format.
using TextMeasurer = std::function<TextSize(const TextFormat&, const std::string&)>;

class TextField : public DisplayObject {
 public:
  TextField();
  TextField(std::string text, TextFormat format, double boxWidth = 0, double boxHeight = 0);

  const std::string& text() const { return text_; }
  void setText(std::string t);
  const TextFormat& format() const { return format_; }
  void setFormat(const TextFormat& f);
  void setColor(std::uint32_t rgb);
  void setSize(double size);
  void setAlign(TextAlign a);
  void setBold(bool b);

  // The box: text is laid out in it (0 width: as wide as the text). Setting the
  // width or height of a text field sets its box, it does not scale it.
  double boxWidth() const { return boxWidth_; }
  double boxHeight() const { return boxHeight_; }
  void setBoxSize(double w, double h);
  void setWidth(double w) override;
  void setHeight(double h) override;
  double width() const override;
  double height() const override;
  // Wraps lines at the box width (words kept whole); '\n' always breaks.
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool w);

  // The laid-out lines and the size of the text itself.
  const std::vector<std::string>& lines() const;
  double textWidth() const;
  double textHeight() const;
  double lineHeight() const;
  double lineWidth(size_t i) const;

  Rect contentBounds() const override;
  const TextField* asTextField() const override { return this; }
  std::uint64_t version() const { return version_; }

  static void setMeasurer(TextMeasurer m);
  static TextSize measure(const TextFormat& f, const std::string& line);

 private:
  void changed();
  void layout() const;
  std::string text_;
  TextFormat format_;
  double boxWidth_ = 0, boxHeight_ = 0;
  bool wordWrap_ = false;
  std::uint64_t version_ = 1;
  mutable bool laidOut_ = false;
  mutable std::vector<std::string> lines_;
  mutable std::vector<double> widths_;
};

}  // namespace rt
