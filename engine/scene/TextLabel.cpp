/*
 * Keeps the text and size that were asked for apart from the fitted ones that are drawn.
 * Initialisation and the setters for text, font size and dimensions end in updateContentSize,
 * which fits again from the asked values, so a font shrunk for a long text grows back when a
 * shorter one follows. Drawing copies the stored result and measures nothing.
 */
#include "engine/scene/TextLabel.h"

#include "engine/scene/Director.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/TextFit.h"
#include "engine/scene/TextMeasurer.h"

namespace engine {

TextLabel* TextLabel::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                    const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new TextLabel();
    return createdIfInitialised(label, label->initWithTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment));
}

TextLabel::TextLabel() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

bool TextLabel::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (!Node::init()) return false;
    text_ = text;
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    updateContentSize();
    return true;
}

void TextLabel::setString(const std::string& text) {
    // The same text would fit the same way, so the measuring is spared.
    if (text == text_) return;
    text_ = text;
    updateContentSize();
}

void TextLabel::setFontSize(float fontSize) {
    fontSize_ = fontSize;
    updateContentSize();
}

void TextLabel::setDimensions(const Size& dimensions) {
    dimensions_ = dimensions;
    updateContentSize();
}

// Must run after a change to the text, font, size or dimensions, or draw would show the old fit.
// It needs the director's text measurer.
void TextLabel::updateContentSize() {
    const TextMeasurer& measurer = Director::getInstance().getTextMeasurer();
    const TextFit::Result shown = TextFit::fit(measurer, text_, fontFile_, fontSize_, dimensions_);
    shownText_ = shown.text;
    shownFontSize_ = shown.fontSize;
    const Size measured = measurer.measureText(shownText_, fontFile_, shownFontSize_);
    // Each axis is decided alone: dimensions (200, 0) with a measured text of 150 x 40 give a
    // content size of 200 x 40.
    setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : measured.width,
                        dimensions_.height > 0 ? dimensions_.height : measured.height));
}

void TextLabel::draw(DrawList& drawList, const AffineTransform& nodeToWorld) const {
    if (text_.empty()) return;
    DrawCommand& command = drawList.addCommand(DrawCommand::Kind::Text, *this, nodeToWorld);
    command.quad = Rect(Vec2(), getContentSize());
    command.text = shownText_;
    command.font = fontFile_;
    command.fontSize = shownFontSize_;
    command.hAlignment = hAlignment_;
    command.vAlignment = vAlignment_;
}

}  // namespace engine
