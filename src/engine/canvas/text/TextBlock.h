#pragma once

#include <optional>
#include <string>

#include "engine/canvas/text/TextLayout.h"

namespace tuskwatch {

class Checker;
class DrawList;
class Fields;

/// The words and style of a text, wherever it is shown. It is laid out only when it is drawn or measured after a
/// change.
class TextBlock {
public:
    const std::string& GetText() const { return _text; }
    /// See `ParseRichText` for the tags.
    void SetText(std::string text);
    /// Without tags and inline sprites.
    std::string PlainText() const;
    const TextStyle& Style() const { return _style; }
    void SetStyle(TextStyle style);
    float FontSize() const { return _style.size; }
    void SetFontSize(float size);

protected:
    ~TextBlock() = default;

    void DescribeText(Fields& fields);
    void CheckText(Checker& checker) const;
    const TextLayout& LayoutIn(const Rect& box) const;
    void PaintText(DrawList& list, const Affine& toWorld, const Rect& box, Color color) const;

private:
    std::string _text;
    TextStyle _style;
    mutable std::optional<TextLayout> _layout;
    mutable Rect _layoutBox;
};

}  // namespace tuskwatch
