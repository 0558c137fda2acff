#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/TextAlignment.h"

namespace engine {

// A line or lines of text in a TrueType font file (a content-relative name
// such as "fonts/HoboStd.ttf") at a size in design units. Its content size is
// the box it is laid out in: the fixed dimensions where they are given (a
// zero width or height is measured instead), otherwise the measured size of
// the text as the installed text measurer reports it. A label with a width
// wraps its text to it and shrinks its font where a word or the lines still
// do not fit (TextFit); getString and getFontSize keep what was asked, the
// drawn text and size are the fitted ones. Anchor: the centre.
// The node's colour is the colour of the text.
class TextLabel : public Node {
public:
    static TextLabel* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                    const Size& dimensions = Size(),
                                    TextHAlignment hAlignment = TextHAlignment::Left,
                                    TextVAlignment vAlignment = TextVAlignment::Top);
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                     TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getFontFile() const { return fontFile_; }
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }
    // What is drawn: the text with its line breaks and the size it fits at.
    const std::string& getShownString() const { return shownText_; }
    float getShownFontSize() const { return shownFontSize_; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextHAlignment alignment) { hAlignment_ = alignment; }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(TextVAlignment alignment) { vAlignment_ = alignment; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    void draw(DrawList& drawList, const AffineTransform& nodeToWorld) const override;

protected:
    TextLabel();

private:
    void updateContentSize();

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 0;
    std::string shownText_;
    float shownFontSize_ = 0;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
};

}  // namespace engine
