/*
 * Turns text into lines, lines into letter boxes, and boxes into textured quads. Setters that
 * change metrics end in relayout(), which decodes the text, lets breakLines() cut it into index
 * ranges of m_characters, sizes the node and has placeLetters() fill m_letters. draw() works from
 * those boxes: TTF and system fonts are rasterized into one picture, remade when m_pictureStale is
 * set, while bitmap fonts and character maps cut each letter from a ready texture. Node
 * coordinates have y going up from the lower left, pictures have rows going down from the top, so
 * the two are flipped against each other.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/scene/renderer.h"
#include "engine/storage/file_utils.h"
#include "engine/text/bmfont.h"
#include "engine/text/ttf_raster.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

// These three factors are the whole metric of TTF and system fonts. At size 20 a narrow character
// advances 10, a wide one 20, and a line is 25 high.
constexpr float kNarrowAdvance = 0.5f;  // of the font size
constexpr float kWideAdvance = 1.0f;
constexpr float kLineHeight = 1.25f;

// East-Asian wide characters: Hangul Jamo, CJK and its punctuation, Hangul syllables, compatibility
// ideographs and forms, full-width forms, and the supplementary ideograph planes.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// A newline is not a space here: breakLines() handles it before asking, and endLine() must not
// trim past it.
bool isSpace(char32_t c) {
    return c == ' ' || c == '\t';
}

// Only warns. advanceAt() uses the same fixed metric whether or not the file exists, so the layout
// does not depend on the answer.
void checkFontFile(const std::string& fontFile) {
    if (!FileUtils::getInstance()->isFileExist(fontFile))
        log("Label: font '%s' not found; laid out with the fixed metric", fontFile.c_str());
}

}  // namespace

Label::Label() {
    Node::setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

// Gives back the reference that setCharMap() took; the bitmap font and the pictures are held by
// smart pointers.
Label::~Label() {
    if (m_charMapTexture) m_charMapTexture->release();
}

Label* Label::create() {
    return createWithInit(new Label());
}

// The fields are written directly instead of through their setters, so the text is laid out once,
// by the setString() at the end.
Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment,
                                   TextVAlignment vAlignment) {
    Label* label = create();
    label->m_systemFont = font;
    label->m_ttfConfig.fontSize = fontSize;
    label->m_width = dimensions.width;
    label->m_height = dimensions.height;
    label->m_hAlignment = hAlignment;
    label->m_vAlignment = vAlignment;
    label->setString(text);
    return label;
}

// The inner call gets an empty text because the dimensions are not known to it yet; the real text
// is laid out only after they are set.
Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = createWithTTF(TTFConfig(fontFile, fontSize), "", hAlignment);
    label->m_width = dimensions.width;
    label->m_height = dimensions.height;
    label->m_vAlignment = vAlignment;
    label->setString(text);
    return label;
}

// The text and line width go in before setTTFConfig(), whose relayout() then sees all of them.
Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment,
                            float maxLineWidth) {
    Label* label = create();
    label->m_hAlignment = hAlignment;
    label->m_maxLineWidth = maxLineWidth;
    label->m_text = text;
    label->setTTFConfig(config);
    return label;
}

// The font is loaded before the label is made, so a failure returns null with no half-built label
// left over.
Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment,
                               float maxLineWidth) {
    auto font = BMFontConfiguration::load(fntFile);
    if (!font) {
        log("Label: cannot create a label with the bitmap font '%s'", fntFile.c_str());
        return nullptr;
    }
    Label* label = create();
    label->m_hAlignment = hAlignment;
    label->m_maxLineWidth = maxLineWidth;
    label->m_text = text;
    label->useBMFont(std::move(font), fntFile);
    return label;
}

Label* Label::createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight,
                                int startChar) {
    Texture2D* texture = TextureCache::getInstance()->addImage(charMapFile);
    if (!texture) log("Label: cannot create a label with the character map '%s'", charMapFile.c_str());
    return texture ? createWithCharMap(texture, itemWidth, itemHeight, startChar) : nullptr;
}

// Checks the arguments itself so that setCharMap(), whose result is not looked at here, cannot
// refuse them.
Label* Label::createWithCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startChar) {
    if (!texture || itemWidth <= 0 || itemHeight <= 0) {
        log("Label: a character map needs a texture and positive cells");
        return nullptr;
    }
    Label* label = create();
    label->setCharMap(texture, itemWidth, itemHeight, startChar);
    return label;
}

// --- text and font

void Label::setString(const std::string& text) {
    m_text = text;
    relayout();
}

// Lines are ranges of code points, so each is encoded back to UTF-8. Spaces that endLine() trimmed
// or a wrap swallowed do not appear.
std::vector<std::string> Label::getLines() const {
    std::vector<std::string> lines;
    for (const Line& line : m_lines)
        lines.push_back(utf32ToUtf8(m_characters.substr(line.first, line.count)));
    return lines;
}

// Replaces the whole configuration, including the font size that system fonts share, and the
// outline is switched on or off by the config's outlineSize.
void Label::setTTFConfig(const TTFConfig& config) {
    checkFontFile(config.fontFilePath);
    m_type = LabelType::TTF;
    m_ttfConfig = config;
    m_outlineEnabled = config.outlineSize > 0;
    relayout();
}

// On failure the label keeps its former font and layout.
bool Label::setBMFontFilePath(const std::string& fntFile) {
    auto font = BMFontConfiguration::load(fntFile);
    if (!font) return false;
    useBMFont(std::move(font), fntFile);
    return true;
}

// m_bmFont must be set before relayout(), since the metrics of this type dereference it without a
// check. The label's own reference keeps the font alive when the cache is purged.
void Label::useBMFont(std::shared_ptr<const BMFontConfiguration> font, const std::string& fntFile) {
    m_type = LabelType::BMFONT;
    m_bmFont = std::move(font);
    m_bmFontPath = fntFile;
    // Loading the font logged a missing page; the label then lays out and draws nothing.
    const std::string page = m_bmFont->pages.empty() ? "" : m_bmFont->pages.front();
    // Only the picture of page 0 is kept, because a draw binds one texture. The first entry can be
    // empty when the file names only higher page ids.
    m_bmFontPage = !page.empty() && FileUtils::getInstance()->isFileExist(page)
                       ? TextureCache::getInstance()->addImage(page)
                       : nullptr;
    relayout();
}

bool Label::setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startChar) {
    Texture2D* texture = TextureCache::getInstance()->addImage(charMapFile);
    return texture && setCharMap(texture, itemWidth, itemHeight, startChar);
}

bool Label::setCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startChar) {
    if (!texture || itemWidth <= 0 || itemHeight <= 0) return false;
    // Retained before the old one is released: when both are the same texture, the other order
    // could drop its last reference.
    texture->retain();
    if (m_charMapTexture) m_charMapTexture->release();
    m_charMapTexture = texture;
    m_type = LabelType::CHARMAP;
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_startChar = startChar;
    relayout();
    return true;
}

void Label::setSystemFontName(const std::string& font) {
    m_systemFont = font;
}

// The size lives in m_ttfConfig for both vector types, so this resizes a TTF label too.
void Label::setSystemFontSize(float size) {
    m_ttfConfig.fontSize = size;
    relayout();
}

void Label::setLineHeight(float height) {
    m_lineHeightOverride = height;
    relayout();
}

// A positive override wins for every type; 0 or less returns to the font's own height. It spaces
// the lines only: letterBox() does not use it, so the letters keep their size.
float Label::getLineHeight() const {
    if (m_lineHeightOverride > 0) return m_lineHeightOverride;
    switch (m_type) {
        case LabelType::BMFONT:
            return m_bmFont->lineHeight;
        case LabelType::CHARMAP:
            return float(m_itemHeight);
        default:
            return m_ttfConfig.fontSize * kLineHeight;
    }
}

void Label::setAdditionalKerning(float space) {
    m_additionalKerning = space;
    relayout();
}

// --- layout settings

void Label::setDimensions(float width, float height) {
    m_width = width;
    m_height = height;
    relayout();
}

void Label::setMaxLineWidth(float width) {
    m_maxLineWidth = width;
    relayout();
}

void Label::setLineBreakWithoutSpace(bool breakWithoutSpace) {
    m_breakWithoutSpace = breakWithoutSpace;
    relayout();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    relayout();
}

// --- effects

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    m_shadowEnabled = true;
    m_shadowColor = color;
    m_shadowOffset = offset;
    m_shadowBlur = blurRadius;
}

// A size of 0 or less keeps the previous width. The layout is redone because the outline adds a
// margin around the text.
void Label::enableOutline(const Color4B& color, int size) {
    m_outlineEnabled = true;
    m_outlineColor = color;
    if (size > 0) m_ttfConfig.outlineSize = size;
    relayout();
}

void Label::enableGlow(const Color4B& color) {
    m_glowEnabled = true;
    m_glowColor = color;
    // The halo's rows are part of the picture, so it must be remade; a glow adds no margin, so the
    // layout stands.
    m_pictureStale = true;
}

void Label::disableEffect(LabelEffect effect) {
    const bool all = effect == LabelEffect::ALL;
    if (all || effect == LabelEffect::SHADOW) m_shadowEnabled = false;
    if (all || effect == LabelEffect::GLOW) {
        m_glowEnabled = false;
        m_pictureStale = true;
    }
    if (all || effect == LabelEffect::OUTLINE) {
        m_outlineEnabled = false;
        relayout();
    }
}

// --- layout

float Label::outlineMargin() const {
    // Only vector fonts reserve room for the outline; cut letters are placed without a margin.
    const bool vector = m_type == LabelType::TTF || m_type == LabelType::SYSTEM_FONT;
    return vector && m_outlineEnabled ? float(m_ttfConfig.outlineSize) : 0.f;
}

// How far the pen moves after character `i`. Kerning counts only if the next character lies before
// `end`, so the last letter of a line is not kerned against the first of the next. A character the
// bitmap font lacks takes no width at all, not even the additional kerning, while a character map
// gives each one a full cell.
float Label::advanceAt(size_t i, size_t end) const {
    const char32_t c = m_characters[i];
    if (c == '\n') return 0;
    switch (m_type) {
        case LabelType::BMFONT: {
            const BMFontGlyph* glyph = m_bmFont->glyph(c);
            if (!glyph) return 0;
            const float kerning = i + 1 < end ? m_bmFont->kerning(c, m_characters[i + 1]) : 0;
            return glyph->xAdvance + kerning + m_additionalKerning;
        }
        case LabelType::CHARMAP:
            return float(m_itemWidth) + m_additionalKerning;
        default:
            return m_ttfConfig.fontSize * (isWide(c) ? kWideAdvance : kNarrowAdvance) + m_additionalKerning;
    }
}

float Label::lineWidth(size_t first, size_t count) const {
    float width = 0;
    for (size_t k = first; k < first + count; ++k) width += advanceAt(k, first + count);
    return width;
}

// Trailing spaces are dropped before the width is measured, so they do not shift centred or
// right-aligned lines.
void Label::endLine(size_t first, size_t end) {
    while (end > first && isSpace(m_characters[end - 1])) --end;
    m_lines.push_back({first, end - first, lineWidth(first, end - first)});
}

// Greedy wrapping in one pass; a width of 0 or less breaks at newlines only. With a width of 50
// and characters of 10, "aaa bbb" reaches 50 after the first 'b'; the second would make 60, so the
// line is cut after the space and stored as "aaa". The first 'b' is measured again as x = 10, and
// the second line becomes "bbb".
void Label::breakLines(float maxWidth) {
    m_lines.clear();
    const size_t n = m_characters.size();
    if (n == 0) return;
    constexpr size_t none = std::string::npos;
    size_t start = 0, opportunity = none;  // a line may end before `opportunity`
    float x = 0;
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = m_characters[i];
        if (c == '\n') {
            // The newline belongs to neither line. Two in a row give an empty line, and one at the
            // end of the text leaves an empty last line.
            endLine(start, i);
            start = i + 1, x = 0, opportunity = none;
            continue;
        }
        const float advance = advanceAt(i, n);
        // `i > start` puts at least one character on each line, so a limit narrower than a letter
        // still moves forward. Spaces never cause a wrap; they may hang over the edge and are
        // trimmed later.
        if (maxWidth > 0 && i > start && !isSpace(c) && x + advance > maxWidth) {
            // Without an opportunity in this line, a word too long for it is cut right before the
            // character that does not fit.
            const size_t cut = opportunity != none && opportunity > start ? opportunity : i;
            endLine(start, cut);
            start = cut;
            while (start < i && isSpace(m_characters[start])) ++start;  // the spaces of a wrap vanish
            x = 0;
            // The characters between the cut and `i` now open the new line, so their width has to
            // be counted again.
            for (size_t k = start; k < i; ++k) x += advanceAt(k, n);
            opportunity = none;
        }
        x += advance;
        // A line may end after a space, after a wide character or before one, and anywhere when
        // breaking without spaces is on.
        if (isSpace(c) || isWide(c) || m_breakWithoutSpace || (i + 1 < n && isWide(m_characters[i + 1])))
            opportunity = i + 1;
    }
    endLine(start, n);
}

// Returns false for characters with nothing to show; placeLetters() still advances past them, so a
// space or an unknown character map cell leaves its gap. `top` is the line's upper edge, and boxes
// hang down from it.
bool Label::letterBox(size_t i, float x, float top, Rect& box) const {
    const char32_t c = m_characters[i];
    if (isSpace(c) || c == '\n') return false;
    switch (m_type) {
        case LabelType::BMFONT: {
            const BMFontGlyph* glyph = m_bmFont->glyph(c);
            if (!glyph || glyph->rect.size.width <= 0 || glyph->rect.size.height <= 0) return false;
            // yOffset goes down from the top while y goes up: with top 100, yOffset 5 and height
            // 20, the box's lower edge is at 75.
            box = Rect(x + glyph->xOffset, top - glyph->yOffset - glyph->rect.size.height,
                       glyph->rect.size.width, glyph->rect.size.height);
            return true;
        }
        case LabelType::CHARMAP: {
            Rect cell;
            if (!charMapCell(c, cell)) return false;
            box = Rect(x, top - float(m_itemHeight), float(m_itemWidth), float(m_itemHeight));
            return true;
        }
        default: {
            const float height = m_ttfConfig.fontSize * kLineHeight;
            box = Rect(x, top - height, m_ttfConfig.fontSize * (isWide(c) ? kWideAdvance : kNarrowAdvance),
                       height);
            return true;
        }
    }
}

void Label::relayout() {
    m_characters = utf8ToUtf32(m_text);
    // A fixed width takes precedence over the maximum line width, both for wrapping and for the
    // node's size.
    breakLines(m_width > 0 ? m_width : m_maxLineWidth);
    float widest = 0;
    for (const Line& line : m_lines) widest = std::max(widest, line.width);
    // No text means no margin, so an empty label without fixed dimensions has size zero. At size
    // 20 with an outline of 2, lines of 20 and 30 give 34 by 54: 30 + 4 wide and 2 * 25 + 4 high.
    const float margin = m_lines.empty() ? 0 : outlineMargin();
    const Size content(m_width > 0 ? m_width : widest + 2 * margin,
                       m_height > 0 ? m_height : float(m_lines.size()) * getLineHeight() + 2 * margin);
    // The size has to be settled before placeLetters(), which aligns against it.
    setContentSize(content);
    placeLetters(content);
    m_pictureStale = true;
}

void Label::placeLetters(const Size& content) {
    m_letters.clear();
    const float lineHeight = getLineHeight();
    const float textHeight = float(m_lines.size()) * lineHeight;
    const float margin = outlineMargin();
    // `top` is the upper edge of the first line. Centring a text 50 high in a content of 100 gives
    // 75, which leaves 25 above and below.
    float top = content.height - margin;
    if (m_vAlignment == TextVAlignment::CENTER) top = (content.height + textHeight) / 2;
    if (m_vAlignment == TextVAlignment::BOTTOM) top = textHeight + margin;
    for (size_t l = 0; l < m_lines.size(); ++l) {
        const Line& line = m_lines[l];
        float x = margin;
        if (m_hAlignment == TextHAlignment::CENTER) x = (content.width - line.width) / 2;
        if (m_hAlignment == TextHAlignment::RIGHT) x = content.width - line.width - margin;
        const float lineTop = top - float(l) * lineHeight;
        for (size_t k = line.first; k < line.first + line.count; ++k) {
            Rect box;
            if (letterBox(k, x, lineTop, box)) m_letters.push_back({m_characters[k], box});
            // Measured with the line's own end, as in lineWidth(), so the last letter ends where
            // the aligned width says it does.
            x += advanceAt(k, line.first + line.count);
        }
    }
}

// The outline wins when both effects are on. A glow reaches an eighth of the font size, rounded,
// but at least 2: size 20 gives 3, size 8 gives 2.
int Label::haloRadius() const {
    if (m_outlineEnabled) return m_ttfConfig.outlineSize;
    return m_glowEnabled ? std::max(2, int(std::lround(m_ttfConfig.fontSize / 8))) : 0;
}

// Cleared first, so a text that cannot be rasterized is not tried again at each draw, only after
// the next change.
void Label::updatePicture() {
    m_pictureStale = false;
    const int width = int(std::ceil(getContentSize().width)),
              height = int(std::ceil(getContentSize().height));
    const std::string font = m_type == LabelType::TTF ? m_ttfConfig.fontFilePath : "";
    std::vector<uint8_t> pixels = ttf::rasterize(font, m_ttfConfig.fontSize, m_letters, width, height);
    if (pixels.empty()) {
        m_picture.reset();
        return;
    }
    int rows = height;
    // With a height of 50 and a halo, the picture has 101 rows: 0 to 49 text, 50 empty, 51 to 100
    // halo. draw() computes its texture coordinates from this arrangement, so the two must change
    // together.
    if (const int radius = haloRadius(); radius > 0) {
        // The halo goes under the text's rows, after one empty row so that filtering never mixes them.
        const std::vector<uint8_t> halo = ttf::spread(pixels, width, height, radius, !m_outlineEnabled);
        std::vector<uint8_t> gap(size_t(width) * 4, 0);
        pixels.insert(pixels.end(), gap.begin(), gap.end());
        pixels.insert(pixels.end(), halo.begin(), halo.end());
        rows = 2 * height + 1;
    }
    if (!m_picture) {
        m_picture = new Texture2D();
        m_picture->release();  // the RefPtr holds it
    }
    m_picture->initWithData(std::move(pixels), width, rows);
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (m_letters.empty()) return;
    const size_t passes = 1 + (m_shadowEnabled ? 1 : 0) + (m_outlineEnabled ? 1 : 0);
    GpuDraw* gpu = renderer.addDraw(this, "Label", 4 * m_letters.size() * passes, nodeToWorld);
    // Leaves before the picture is made, so a stale picture stays marked and is rasterized when a
    // draw is granted.
    if (!gpu) return;
    gpu->blend = m_blendFunc;
    const bool vector = m_type == LabelType::TTF || m_type == LabelType::SYSTEM_FONT;
    if (vector) {
        // Rasterizing waits until here, so any number of setter calls between two draws costs one
        // picture.
        if (m_pictureStale) updatePicture();
        if (m_picture) {
            // The picture covers the content (its text rows first, then the halo's, when there is
            // one); its pixels past the content (rounding up) are empty.
            gpu->texture = m_picture.get();
            const float rows = float(m_picture->getPixelsHigh());
            // Divides the exact content size by the rounded-up picture: a content 49.5 wide in 50
            // pixels gives 0.99, so the letters are not stretched.
            const float u = getContentSize().width / float(m_picture->getPixelsWide());
            const float v = getContentSize().height / rows;
            // First row of the halo, past the text and the gap: for heights 49.5 and 50 alike this
            // is row 51 of 101.
            const float haloTop = std::ceil(getContentSize().height + 1) / rows;
            auto quad = [&](const Vec2& offset, const Color4B& colour, float top) {
                const Color4B shown = shownColour(colour);
                const float w = getContentSize().width, h = getContentSize().height;
                const DrawVertex corners[4] = {
                    {nodeToWorld.apply(Vec2(offset.x, offset.y)), shown, 0, top + v},
                    {nodeToWorld.apply(Vec2(offset.x + w, offset.y)), shown, u, top + v},
                    {nodeToWorld.apply(Vec2(offset.x + w, offset.y + h)), shown, u, top},
                    {nodeToWorld.apply(Vec2(offset.x, offset.y + h)), shown, 0, top}};
                appendQuad(gpu->triangles, corners);
            };
            // Later quads cover earlier ones, so the order is shadow, halo, text. The shadow
            // reuses the text rows from row 0.
            if (m_shadowEnabled) quad(Vec2(m_shadowOffset.width, m_shadowOffset.height), m_shadowColor, 0);
            if (haloRadius() > 0) quad(Vec2::ZERO, m_outlineEnabled ? m_outlineColor : m_glowColor, haloTop);
            quad(Vec2::ZERO, m_textColor, 0);
        }
    } else {
        drawCutLetters(*gpu, nodeToWorld);
    }
}

// The node's tint multiplies the colour channels but not alpha; the displayed opacity comes in
// when the colour is premultiplied.
Color4B Label::shownColour(const Color4B& colour) const {
    const Color3B tint = getDisplayedColor();
    const Color4F c(colour.r / 255.f * tint.r / 255.f, colour.g / 255.f * tint.g / 255.f,
                    colour.b / 255.f * tint.b / 255.f, colour.a / 255.f);
    return premultiplied(c, getDisplayedOpacity());
}

// Letters on other pages are refused because only page 0 is bound; they keep their place in the
// line but are not drawn.
bool Label::letterCut(char32_t character, Rect& cut) const {
    if (m_type == LabelType::BMFONT) {
        const BMFontGlyph* glyph = m_bmFont->glyph(character);
        if (!glyph || glyph->page != 0) return false;
        cut = glyph->rect;
        return true;
    }
    return charMapCell(character, cut);
}

// Cells are numbered row by row from the top left, and partial cells at the edges do not count. In
// a picture of 160 by 32 with cells of 16 starting at character 48, character 61 has index 13:
// column 3 of row 1, at (48, 16).
bool Label::charMapCell(char32_t character, Rect& cell) const {
    const long columns = m_charMapTexture->getPixelsWide() / m_itemWidth;
    const long rows = m_charMapTexture->getPixelsHigh() / m_itemHeight;
    const long index = long(character) - m_startChar;
    // Also protects the division below: a picture narrower than one cell has 0 columns, so each
    // index is refused here.
    if (index < 0 || index >= columns * rows) return false;
    cell = Rect(float(index % columns * m_itemWidth), float(index / columns * m_itemHeight),
                float(m_itemWidth), float(m_itemHeight));
    return true;
}

// One quad per letter and pass, cut from the source texture itself, so no picture of the text is
// needed and m_pictureStale plays no part.
void Label::drawCutLetters(GpuDraw& gpu, const AffineTransform& nodeToWorld) {
    Texture2D* picture = m_type == LabelType::BMFONT ? m_bmFontPage.get() : m_charMapTexture;
    if (!picture) return;
    gpu.texture = picture;
    const float width = float(picture->getPixelsWide()), height = float(picture->getPixelsHigh());
    auto pass = [&](const Vec2& offset, const Color4B& colour) {
        const Color4B shown = shownColour(colour);
        for (const LabelLetter& letter : m_letters) {
            Rect cut;
            if (!letterCut(letter.character, cut)) continue;
            const float left = cut.origin.x / width, right = (cut.origin.x + cut.size.width) / width;
            const float top = cut.origin.y / height, bottom = (cut.origin.y + cut.size.height) / height;
            const Vec2 low = letter.box.origin + offset;
            const Vec2 high = low + Vec2(letter.box.size.width, letter.box.size.height);
            // The box's lower corners take the `bottom` coordinate, since rows count downwards in
            // the texture; swapping them would turn the letters upside down.
            const DrawVertex corners[4] = {{nodeToWorld.apply(low), shown, left, bottom},
                                           {nodeToWorld.apply(Vec2(high.x, low.y)), shown, right, bottom},
                                           {nodeToWorld.apply(high), shown, right, top},
                                           {nodeToWorld.apply(Vec2(low.x, high.y)), shown, left, top}};
            appendQuad(gpu.triangles, corners);
        }
    };
    if (m_shadowEnabled) pass(Vec2(m_shadowOffset.width, m_shadowOffset.height), m_shadowColor);
    pass(Vec2::ZERO, m_textColor);
}

}  // namespace engine
