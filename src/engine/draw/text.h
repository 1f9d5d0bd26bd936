#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/phrases.h"
#include "engine/draw/text/typesetter.h"
#include "engine/scene/component.h"

namespace wc {

class DigitFace;
struct TypesetText;

// Draws a text into its node's rectangle, shrinking it to fit; a side of 0 is unbounded. See `TextBlock` for the tags.
// Fade or grow it through its node: each new style or scale is typeset anew, but a plain number never is.
class Text : public Component {
 public:
  explicit Text(const TextStyle& style) : style(style) {}

  TextStyle style;

  // These two stay as they are when the language changes...
  void Set(std::string_view text);
  void SetNumber(long long number);
  // ...and these two follow it.
  template <class... Args>
  void SetPhrase(std::string key, const Args&... arguments) {
    Compose(
        [key = std::move(key), filled = PhraseArguments(arguments...)] { return Phrases::Get().Lookup(key, filled); });
  }
  void Compose(std::function<std::string()> composer);

  // Takes glyph forms and line breaks from this language rather than the player's.
  void FixLanguage(const Language& language) { fixedLanguage_ = &language; }

  const std::string& text() const;
  TextMetrics Measure() const;

  void Draw(Painter& painter, const Placement& placement) override;

 private:
  const Language& LanguageInUse() const;
  void DrawNumber(Painter& painter, const Placement& placement, float density);
  void DrawWords(Painter& painter, const Placement& placement, float density);

  mutable std::string text_;
  mutable const Language* composedIn_ = nullptr;
  std::function<std::string()> composer_;
  const Language* fixedLanguage_ = nullptr;

  // What was drawn last, and from what.
  TextBlock drawn_;
  float drawnDensity_ = 0;
  std::shared_ptr<TypesetText> words_;
  std::shared_ptr<TypesetText> nextWords_;  // takes their place when it is ready
  std::shared_ptr<DigitFace> digits_;
};

}  // namespace wc
