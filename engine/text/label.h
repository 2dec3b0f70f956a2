#pragma once
// Label: a node that shows text in one of four kinds of font.
//
// - TTF and system fonts use a fixed metric, so text measures the same everywhere and needs no font
//   rendering: a character advances 0.5 x the font size (1.0 x for wide East-Asian characters), a line
//   is 1.25 x the font size high, and an outline of n adds 2n to both sides of the content size. A
//   missing TTF file logs and the label still lays out (the metric does not read the file).
// - Bitmap fonts come from AngelCode ".fnt" text files (info/common/page/char/kerning lines): a
//   character advances by its xadvance plus the kerning with the next one, a line is the file's
//   lineHeight high; characters the font lacks take no room. A missing or unreadable file gives null.
// - Character-map fonts are a picture of equal cells, `startChar` in the first; each character takes
//   one cell's width. A missing picture gives null.
// - getString gives back exactly the text set. Lines break at '\n', and, when a width is set
//   (dimensions or max line width), before a word that would overflow it (a word wider than the width,
//   or any text with setLineBreakWithoutSpace, breaks between characters; wide characters break
//   anywhere). Trailing spaces of a broken line take no room.
// - The content size is the widest line by the number of lines times the line height; a width or
//   height given in the dimensions replaces the measured one. Alignment places lines inside it.
// - Drawing records one command (kind "Label") of 4 vertices per visible character, again for the
//   shadow and for the outline when they are on; an empty label draws nothing. TTF and system-font
//   text is drawn for real through FreeType (engine/text/ttf_raster.h): one picture of the content,
//   shown in the text colour; under it the outline (the glyphs grown by the outline size) in the
//   outline colour, or, without an outline, the glow (a soft halo of an eighth of the font size, at
//   least 2) in the glow colour; under both the text again in the shadow colour at the shadow's
//   offset. The halo stays within the content, which the outline's margin widens. Bitmap-font and
//   character-map letters are cut from their picture (a bitmap font's first page: letters of other
//   pages draw nothing) and tinted by the text colour, under them the shadow when it is on.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/render/blend_func.h"
#include "engine/scene/node.h"

namespace engine {

class Texture2D;
struct BMFontConfiguration;
struct GpuDraw;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// A TTF font: its file and size, and an outline width baked into the glyphs.
struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12;
    int outlineSize = 0;

    TTFConfig() = default;
    TTFConfig(const std::string& path, float size, int outline = 0)
        : fontFilePath(path), fontSize(size), outlineSize(outline) {}
};

enum class LabelType { SYSTEM_FONT, TTF, BMFONT, CHARMAP };
enum class LabelEffect { NORMAL, OUTLINE, SHADOW, GLOW, ALL };

// One laid-out character: its code point and its box in the label's content.
struct LabelLetter {
    char32_t character;
    Rect box;
};

class Label : public Node {
  public:
    // An empty label in the system font at size 12.
    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0);
    // Null when the font file cannot be read.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0);
    // Null when the picture cannot be loaded or a cell size is not positive.
    static Label* createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight,
                                    int startChar);
    static Label* createWithCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startChar);
    ~Label() override;

    // --- text
    virtual void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    // Number of characters (code points) of the text.
    size_t getStringLength() const { return m_characters.size(); }
    // Number of laid-out lines (0 for empty text).
    size_t getStringNumLines() const { return m_lines.size(); }
    // The laid-out lines (UTF-8), without the breaking spaces and newlines.
    std::vector<std::string> getLines() const;
    // Every laid-out character that takes room, in text order.
    const std::vector<LabelLetter>& getLetters() const { return m_letters; }

    // --- font
    LabelType getLabelType() const { return m_type; }
    // Switches to the TTF font of `config` (an outline size above 0 turns the outline on).
    void setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return m_ttfConfig; }
    // Switches to the bitmap font of `fntFile`; false (and nothing changed) when it cannot be read.
    bool setBMFontFilePath(const std::string& fntFile);
    const std::string& getBMFontFilePath() const { return m_bmFontPath; }
    // Switches to a character map; false (and nothing changed) when it cannot be loaded.
    bool setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startChar);
    bool setCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startChar);
    // Records the system font name (the metric is the same for every font).
    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return m_systemFont; }
    // The size of a system or TTF font.
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return m_ttfConfig.fontSize; }
    // The line height in use; setting it overrides the font's.
    void setLineHeight(float height);
    float getLineHeight() const;
    // Extra room after every character.
    void setAdditionalKerning(float space);
    float getAdditionalKerning() const { return m_additionalKerning; }

    // --- layout
    void setDimensions(float width, float height);
    Size getDimensions() const { return Size(m_width, m_height); }
    void setWidth(float width) { setDimensions(width, m_height); }
    void setHeight(float height) { setDimensions(m_width, height); }
    float getWidth() const { return m_width; }
    float getHeight() const { return m_height; }
    // Breaks lines at this width (the dimensions' width wins when set).
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return m_maxLineWidth; }
    // Lets lines break between any two characters, not only at spaces.
    void setLineBreakWithoutSpace(bool breakWithoutSpace);
    void setAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, m_vAlignment); }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, m_vAlignment); }
    void setVerticalAlignment(TextVAlignment vAlignment) { setAlignment(m_hAlignment, vAlignment); }
    TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    TextVAlignment getVerticalAlignment() const { return m_vAlignment; }

    // --- colour and effects
    // The colour of the glyphs themselves (the node colour tints on top of it).
    void setTextColor(const Color4B& color) { m_textColor = color; }
    const Color4B& getTextColor() const { return m_textColor; }
    void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = Size(2, -2),
                      int blurRadius = 0);
    bool isShadowEnabled() const { return m_shadowEnabled; }
    const Color4B& getShadowColor() const { return m_shadowColor; }
    const Size& getShadowOffset() const { return m_shadowOffset; }
    int getShadowBlurRadius() const { return m_shadowBlur; }
    // An outline of `size` (TTF and system fonts; others record it only); a size below 1 keeps the
    // current width.
    void enableOutline(const Color4B& color, int size = -1);
    bool isOutlineEnabled() const { return m_outlineEnabled; }
    const Color4B& getOutlineColor() const { return m_outlineColor; }
    int getOutlineSize() const { return m_outlineEnabled ? m_ttfConfig.outlineSize : 0; }
    void enableGlow(const Color4B& color);
    bool isGlowEnabled() const { return m_glowEnabled; }
    const Color4B& getGlowColor() const { return m_glowColor; }
    void disableEffect() { disableEffect(LabelEffect::ALL); }
    void disableEffect(LabelEffect effect);
    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    // The character map's picture, or null for other fonts.
    Texture2D* getCharMapTexture() const { return m_charMapTexture; }

    std::string getDescription() const override { return "Label"; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    Label();

  private:
    struct Line {
        size_t first;  // index into m_characters
        size_t count;  // without the spaces that ended it
        float width;
    };

    // The room character i takes before character i + 1 (kerning with it included).
    float advanceAt(size_t i, size_t end) const;
    float lineWidth(size_t first, size_t count) const;
    // The box of a visible character i whose line starts at `x` and whose top is at `top`; false
    // for characters that draw nothing.
    bool letterBox(size_t i, float x, float top, Rect& box) const;
    void relayout();
    void updatePicture();
    void useBMFont(std::shared_ptr<const BMFontConfiguration> font, const std::string& fntFile);
    // A colour as drawn: tinted by the displayed colour, faded by the displayed opacity.
    Color4B shownColour(const Color4B& colour) const;
    // Where a bitmap-font or character-map letter lies in its picture, from the top left; false for
    // a letter it does not hold.
    bool letterCut(char32_t character, Rect& cut) const;
    // The cell of a character-map letter (as letterCut); false outside the map's whole cells.
    bool charMapCell(char32_t character, Rect& cell) const;
    void drawCutLetters(GpuDraw& gpu, const AffineTransform& nodeToWorld);
    void breakLines(float maxWidth);
    void endLine(size_t first, size_t end);
    void placeLetters(const Size& content);
    float outlineMargin() const;
    // The reach in pixels of the outline (when on) or else the glow (when on); 0 for neither.
    int haloRadius() const;

    LabelType m_type = LabelType::SYSTEM_FONT;
    std::string m_text;
    std::u32string m_characters;
    std::vector<Line> m_lines;
    std::vector<LabelLetter> m_letters;

    TTFConfig m_ttfConfig;
    std::string m_systemFont;
    std::string m_bmFontPath;
    std::shared_ptr<const BMFontConfiguration> m_bmFont;
    RefPtr<Texture2D> m_bmFontPage;  // the font's first page picture, null when missing
    Texture2D* m_charMapTexture = nullptr;
    int m_itemWidth = 0, m_itemHeight = 0, m_startChar = 0;
    float m_lineHeightOverride = 0;
    float m_additionalKerning = 0;

    float m_width = 0, m_height = 0, m_maxLineWidth = 0;
    bool m_breakWithoutSpace = false;
    TextHAlignment m_hAlignment = TextHAlignment::LEFT;
    TextVAlignment m_vAlignment = TextVAlignment::TOP;

    Color4B m_textColor = Color4B::WHITE;
    bool m_shadowEnabled = false;
    Color4B m_shadowColor = Color4B::BLACK;
    Size m_shadowOffset;
    int m_shadowBlur = 0;
    bool m_outlineEnabled = false;
    Color4B m_outlineColor = Color4B::BLACK;
    bool m_glowEnabled = false;
    Color4B m_glowColor = Color4B::WHITE;
    BlendFunc m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    // The drawn text of a TTF or system-font label, made again at the first draw after a layout.
    RefPtr<Texture2D> m_picture;
    bool m_pictureStale = true;
};

}  // namespace engine
