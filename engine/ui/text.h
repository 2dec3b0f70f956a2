#pragma once
// Text widgets: Text (a system or TrueType font), TextBMFont (a bitmap font from a ".fnt" file) and
// TextAtlas (digits and signs cut from a character-map picture). Each shows its text through a label
// (engine/text/label.h) centred in the widget.
//
// Promises:
// - getString gives back exactly the text set, also when the font could not be loaded (the widget
//   then shows nothing and logs once per failed load).
// - The content size follows the label's size unless ignoreContentAdaptWithSize(false) is set; Text
//   then lays its text out in that size (the text area).
// - Not touch-enabled by default; a touch-enabled text clicks like any widget.

#include <string>

#include "engine/text/label.h"
#include "engine/ui/widget.h"

namespace engine::ui {

// What the three text widgets share: the text and the label that shows it.
class LabelWidget : public Widget {
  public:
    bool init() override;
    virtual void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    // The number of characters of the text.
    size_t getStringLength() const;
    // The label that shows the text, or null when the font could not be loaded.
    Label* getVirtualRenderer() const { return m_label; }

    void setContentSize(const Size& size) override;
    void ignoreContentAdaptWithSize(bool ignore) override;

  protected:
    LabelWidget() = default;
    // Replaces the label (null for none) and shows the text in it.
    void setLabel(Label* label);
    // Puts shownText() into the label and fits the size.
    virtual void showText();
    // What the label shows: the text itself, or what a text field shows instead.
    virtual std::string shownText() const { return m_text; }
    void copySpecialProperties(const Widget* model) override;
    void fitLabel();

    Label* m_label = nullptr;  // owned through the renderer list
    std::string m_text;
};

class Text : public LabelWidget {
  public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    bool init() override;
    std::string getDescription() const override { return "Text"; }

    void setFontSize(float size);
    float getFontSize() const { return m_label->getSystemFontSize(); }
    // A ".ttf" name is a font file, any other name (the empty one too) a system font.
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return m_fontName; }
    virtual void setTextColor(const Color4B& color) { m_label->setTextColor(color); }
    virtual Color4B getTextColor() const { return m_label->getTextColor(); }
    void setTextHorizontalAlignment(TextHAlignment alignment) { m_label->setHorizontalAlignment(alignment); }
    TextHAlignment getTextHorizontalAlignment() const { return m_label->getHorizontalAlignment(); }
    void setTextVerticalAlignment(TextVAlignment alignment) { m_label->setVerticalAlignment(alignment); }
    TextVAlignment getTextVerticalAlignment() const { return m_label->getVerticalAlignment(); }
    // Lays the text out in `size` (zero for none).
    void setTextAreaSize(const Size& size);
    Size getTextAreaSize() const { return m_label->getDimensions(); }
    void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = Size(2, -2),
                      int blurRadius = 0);
    void enableOutline(const Color4B& color, int size = 1);
    void disableEffect() { m_label->disableEffect(); }

    void setContentSize(const Size& size) override;

  protected:
    Text() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

  private:
    std::string m_fontName;
};

class TextBMFont : public LabelWidget {
  public:
    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& fntFile);
    std::string getDescription() const override { return "TextBMFont"; }

    // Switches to the bitmap font of `fntFile`; logs and shows nothing when it cannot be read.
    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return m_fntFile; }

  protected:
    TextBMFont() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

  private:
    std::string m_fntFile;
};

class TextAtlas : public LabelWidget {
  public:
    static TextAtlas* create();
    // `startCharMap`'s first character is the one in the picture's first cell.
    static TextAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startCharMap);
    std::string getDescription() const override { return "TextAtlas"; }

    // Switches to a character map; logs and shows nothing when it cannot be loaded.
    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& startCharMap);
    const std::string& getCharMapFile() const { return m_charMapFile; }
    int getItemWidth() const { return m_itemWidth; }
    int getItemHeight() const { return m_itemHeight; }
    const std::string& getStartCharMap() const { return m_startCharMap; }

  protected:
    TextAtlas() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

  private:
    std::string m_charMapFile;
    int m_itemWidth = 0, m_itemHeight = 0;
    std::string m_startCharMap;
};

}  // namespace engine::ui
