#pragma once
// A text widget: the string, its font size, colour and alignment in its rectangle; with rich text
// on, the string may carry markup (see RichText.h).
#include <string>

#include "platform/engine/ui/Graphic.h"

namespace engine::ui {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text final : public Graphic {
 public:
  const std::string& text() const noexcept { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  int fontSize() const noexcept { return fontSize_; }
  void setFontSize(int size) noexcept { fontSize_ = size < 1 ? 1 : size; }
  FontStyle fontStyle() const noexcept { return fontStyle_; }
  void setFontStyle(FontStyle style) noexcept { fontStyle_ = style; }
  TextAnchor alignment() const noexcept { return alignment_; }
  void setAlignment(TextAnchor alignment) noexcept { alignment_ = alignment; }
  bool richText() const noexcept { return richText_; }
  void setRichText(bool rich) noexcept { richText_ = rich; }

  // What a player reads: the markup removed when rich text is on, else the string as it is.
  std::string plainText() const;

 private:
  std::string text_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
};

}  // namespace engine::ui
