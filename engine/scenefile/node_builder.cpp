/*
 * Builds a node tree from the JSON text of a scene file. buildFromText() parses the text and hands
 * the root value to buildNode(), which finds the factory for its "kind", lets it read the fields
 * of that kind, applies the fields common to nodes and widgets, and then recurses into the
 * children. A nested scene file goes through buildFromText() again, one level deeper. The readers
 * of one file share an error string, and if it is not empty at the end the whole file is rejected,
 * not just the node at fault.
 */
#include "engine/scenefile/node_builder.h"

#include <functional>
#include <map>

#include "engine/anim/armature.h"
#include "engine/anim/armature_data_manager.h"
#include "engine/anim/particle_system.h"
#include "engine/render/image_codecs.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "engine/scenefile/field_values.h"
#include "engine/scenefile/scene_file_loader.h"
#include "engine/storage/file_utils.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/font_name.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/page_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

namespace engine::scenefile {

namespace {

using json::FieldReader;
using ui::TextureResType;

// Passed down the whole recursion of one file. The error refers to a local string of
// buildFromText(), so a problem noted deep in the tree is seen at the top. A nested file gets a
// context of its own.
struct Context {
    int nesting;  // scene files around the one being built
    std::string& error;
};

Node* buildNode(const rapidjson::Value& value, const std::string& path, Context& context);

// --- shared field groups

TextureResType readResType(FieldReader& f) {
    // LOCAL stays when the field is absent, so image names then mean files and not sprite frames.
    TextureResType type = TextureResType::LOCAL;
    readChoice<TextureResType>(f, "resType",
                               {{"file", TextureResType::LOCAL}, {"frame", TextureResType::PLIST}}, type);
    return type;
}

// An absent field comes back as an empty string, the same as a field that is present but empty.
// Callers that must tell the two apart use getString() or require() themselves.
std::string text(FieldReader& f, const char* key) {
    std::string value;
    f.getString(key, value);
    return value;
}

void readTextFields(FieldReader& f, ui::Text* t) {
    std::string font;
    float size = 0;
    if (f.getString("font", font)) t->setFontName(font);
    if (f.getNumber("fontSize", size)) t->setFontSize(size);
    Color4B color;
    if (readColor4(f, "textColor", color)) t->setTextColor(color);
    // This start value only gives readChoice() a place to write. Without the field the setter is
    // not called and the widget keeps its own alignment.
    TextHAlignment h = TextHAlignment::LEFT;
    if (readChoice<TextHAlignment>(f, "hAlign",
                                   {{"left", TextHAlignment::LEFT},
                                    {"center", TextHAlignment::CENTER},
                                    {"right", TextHAlignment::RIGHT}},
                                   h))
        t->setTextHorizontalAlignment(h);
    TextVAlignment v = TextVAlignment::TOP;
    if (readChoice<TextVAlignment>(f, "vAlign",
                                   {{"top", TextVAlignment::TOP},
                                    {"center", TextVAlignment::CENTER},
                                    {"bottom", TextVAlignment::BOTTOM}},
                                   v))
        t->setTextVerticalAlignment(v);
    Size area;
    if (readSize(f, "areaSize", area)) t->setTextAreaSize(area);
    // Unlike the fields above, the string is set even when the file has none, and is then empty.
    t->setString(text(f, "text"));
}

void readLayoutFields(FieldReader& f, ui::Layout* layout) {
    using ColorType = ui::Layout::BackGroundColorType;
    ColorType colorType = ColorType::NONE;
    if (readChoice<ColorType>(
            f, "backgroundColorType",
            {{"none", ColorType::NONE}, {"solid", ColorType::SOLID}, {"gradient", ColorType::GRADIENT}},
            colorType))
        layout->setBackGroundColorType(colorType);
    // The setter takes both colours at once, so both start from the current ones; a file that
    // names only one of them leaves the other as it was.
    Color3B start = layout->getBackGroundColor(), end = layout->getBackGroundEndColor();
    readColor3(f, "backgroundColor", start);
    readColor3(f, "backgroundEndColor", end);
    layout->setBackGroundColor(start, end);
    int opacity = 255;
    if (f.getInt("backgroundOpacity", opacity)) {
        // fail() records the problem but does not leave the method. The cast below may then wrap,
        // 300 becoming 44, but the node goes no further because buildNode() tests f.ok() after the
        // factory returns.
        if (opacity < 0 || opacity > 255) f.fail("backgroundOpacity", "not 0..255");
        layout->setBackGroundColorOpacity(static_cast<uint8_t>(opacity));
    }
    // Within the layout fields the resource type applies to the background image alone.
    const TextureResType type = readResType(f);
    std::string image;
    if (f.getString("backgroundImage", image)) layout->setBackGroundImage(image, type);
    bool clipping = false;
    if (f.getBool("clipping", clipping)) layout->setClippingEnabled(clipping);
    using Type = ui::Layout::Type;
    Type layoutType = Type::ABSOLUTE;
    if (readChoice<Type>(f, "layoutType",
                         {{"absolute", Type::ABSOLUTE},
                          {"vertical", Type::VERTICAL},
                          {"horizontal", Type::HORIZONTAL},
                          {"relative", Type::RELATIVE}},
                         layoutType))
        layout->setLayoutType(layoutType);
}

void readScrollFields(FieldReader& f, ui::ScrollView* view) {
    readLayoutFields(f, view);
    using Direction = ui::ScrollView::Direction;
    // Starts from the view's own direction, though the setter runs only when the file names one.
    Direction direction = view->getDirection();
    if (readChoice<Direction>(f, "direction",
                              {{"vertical", Direction::VERTICAL},
                               {"horizontal", Direction::HORIZONTAL},
                               {"both", Direction::BOTH},
                               {"none", Direction::NONE}},
                              direction))
        view->setDirection(direction);
    Size inner;
    if (readSize(f, "innerSize", inner)) view->setInnerContainerSize(inner);
    // One variable serves both fields. Each setter depends on its own getBool(), so a value left
    // over from "bounce" is not applied to inertia.
    bool flag = false;
    if (f.getBool("bounce", flag)) view->setBounceEnabled(flag);
    if (f.getBool("inertia", flag)) view->setInertiaScrollEnabled(flag);
}

// --- the kinds

Node* makeSprite(FieldReader& f, Context&) {
    // "image" wins over "frame", which is read only when no image name was obtained.
    std::string name;
    Sprite* sprite = nullptr;
    if (f.getString("image", name))
        sprite = Sprite::create(name);
    else if (f.getString("frame", name))
        sprite = Sprite::createWithSpriteFrameName(name);
    if (!sprite) sprite = Sprite::create();  // the file or frame logged; an empty sprite holds the place
    bool flip = false;
    if (f.getBool("flipX", flip)) sprite->setFlippedX(flip);
    if (f.getBool("flipY", flip)) sprite->setFlippedY(flip);
    return sprite;
}

Node* makeLabel(FieldReader& f, Context&) {
    const std::string content = text(f, "text");
    std::string fnt, font;
    // The size used when the file gives none. It matters for system fonts only, including the
    // fallback for a bitmap font that could not be created.
    float size = 12;
    f.getNumber("fontSize", size);
    Label* label = nullptr;
    // A bitmap font takes precedence: when "fnt" is given, "font" is not read, not even for the
    // fallback label.
    if (f.getString("fnt", fnt)) {
        label = Label::createWithBMFont(fnt, content);
        if (!label) label = Label::createWithSystemFont(content, "", size);  // the font file logged
    } else {
        label = Label::createWithSystemFont(content, "", size);
        if (f.getString("font", font)) ui::applyFontName(label, font);
    }
    Color4B color;
    if (readColor4(f, "textColor", color)) label->setTextColor(color);
    return label;
}

Node* makeButton(FieldReader& f, Context&) {
    auto* button = ui::Button::create();
    const TextureResType type = readResType(f);
    bool flag = false;
    if (f.getBool("scale9", flag)) button->setScale9Enabled(flag);
    Rect insets;
    if (readRect(f, "capInsets", insets)) button->setCapInsets(insets);
    // One resource type covers all three images, so a button cannot mix files and sprite frames.
    // Images the file leaves out are passed as empty names.
    button->loadTextures(text(f, "normal"), text(f, "pressed"), text(f, "disabled"), type);
    if (f.getBool("pressedZoom", flag)) button->setPressedActionEnabled(flag);
    float number = 0;
    if (f.getNumber("zoomScale", number)) button->setZoomScale(number);
    // Holds the font name first and the title text further down; each use follows its own
    // successful read.
    std::string title;
    if (f.getString("titleFont", title)) button->setTitleFontName(title);
    if (f.getNumber("titleFontSize", number)) button->setTitleFontSize(number);
    Color3B color;
    if (readColor3(f, "titleColor", color)) button->setTitleColor(color);
    if (f.getString("title", title)) button->setTitleText(title);
    return button;
}

Node* makeCheckBox(FieldReader& f, Context&) {
    auto* box = ui::CheckBox::create();
    // C++ leaves the order in which these arguments are evaluated open, which is fine because no
    // read depends on another.
    box->loadTextures(text(f, "background"), text(f, "backgroundSelected"), text(f, "cross"),
                      text(f, "backgroundDisabled"), text(f, "crossDisabled"), readResType(f));
    bool selected = false;
    if (f.getBool("selected", selected)) box->setSelected(selected);
    return box;
}

Node* makeImageView(FieldReader& f, Context&) {
    auto* view = ui::ImageView::create();
    bool scale9 = false;
    if (f.getBool("scale9", scale9)) view->setScale9Enabled(scale9);
    Rect insets;
    if (readRect(f, "capInsets", insets)) view->setCapInsets(insets);
    std::string image;
    // The resource type is looked at only when there is an image to load.
    if (f.getString("image", image)) view->loadTexture(image, readResType(f));
    return view;
}

Node* makeText(FieldReader& f, Context&) {
    auto* t = ui::Text::create();
    readTextFields(f, t);
    return t;
}

Node* makeTextField(FieldReader& f, Context&) {
    auto* field = ui::TextField::create();
    readTextFields(f, field);
    field->setPlaceHolder(text(f, "placeholder"));
    Color4B color;
    if (readColor4(f, "placeholderColor", color)) field->setPlaceHolderColor(color);
    int maxLength = 0;
    // The limit is switched on only when the field is present. Zero passes the check and is set as
    // the limit; a negative number is recorded as a failure, so buildNode() drops the field.
    if (f.getInt("maxLength", maxLength)) {
        if (maxLength < 0) f.fail("maxLength", "below 0");
        field->setMaxLengthEnabled(true);
        field->setMaxLength(maxLength);
    }
    bool password = false;
    if (f.getBool("password", password)) field->setPasswordEnabled(password);
    return field;
}

Node* makeTextBMFont(FieldReader& f, Context&) {
    auto* t = ui::TextBMFont::create();
    t->setString(text(f, "text"));
    std::string fnt;
    if (f.getString("fnt", fnt)) t->setFntFile(fnt);
    return t;
}

Node* makeTextAtlas(FieldReader& f, Context&) {
    auto* t = ui::TextAtlas::create();
    Size item;
    const std::string charMap = text(f, "charMap");
    // require() comes first because readSize() returns false for an absent field without noting an
    // error. On failure the bare widget is returned, but the recorded problem keeps buildNode()
    // from using it.
    if (!f.require("charMap") || !f.require("itemSize") || !readSize(f, "itemSize", item)) return t;
    // A cell is a part of the atlas picture; one larger than any picture is no cell (and would not
    // fit the cell's whole points).
    if (item.width > codecs::kMaxImageSide || item.height > codecs::kMaxImageSide) {
        f.fail("itemSize", "a cell larger than a picture");
        return t;
    }
    // The casts cut off fractions, so an item width of 16.9 becomes 16.
    t->setProperty(text(f, "text"), charMap, int(item.width), int(item.height), text(f, "startChar"));
    return t;
}

Node* makeLayout(FieldReader& f, Context&) {
    auto* layout = ui::Layout::create();
    readLayoutFields(f, layout);
    return layout;
}

Node* makeScrollView(FieldReader& f, Context&) {
    auto* view = ui::ScrollView::create();
    readScrollFields(f, view);
    return view;
}

Node* makeListView(FieldReader& f, Context&) {
    auto* list = ui::ListView::create();
    readScrollFields(f, list);
    float margin = 0;
    if (f.getNumber("itemsMargin", margin)) list->setItemsMargin(margin);
    using Gravity = ui::ListView::Gravity;
    Gravity gravity = list->getGravity();
    if (readChoice<Gravity>(f, "gravity",
                            {{"left", Gravity::LEFT},
                             {"right", Gravity::RIGHT},
                             {"center", Gravity::CENTER_HORIZONTAL},
                             {"top", Gravity::TOP},
                             {"bottom", Gravity::BOTTOM}},
                            gravity))
        list->setGravity(gravity);
    return list;
}

Node* makePageView(FieldReader& f, Context&) {
    auto* pages = ui::PageView::create();
    // Only the layout fields are read here, so scroll fields such as "direction" or "bounce" have
    // no effect on a page view.
    readLayoutFields(f, pages);
    return pages;
}

Node* makeArmature(FieldReader& f, Context&) {
    std::string file;
    // The file is registered before the armature is created, since the name asked for below may be
    // defined in it.
    if (f.getString("file", file)) ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    Armature* armature = f.require("armature") ? Armature::create(text(f, "armature")) : Armature::create();
    // Both stay as they are when the fields are absent, and the loop value is passed on either
    // way. "play" wins: "playIndex" is read only when no movement name was obtained.
    int loop = -1, index = 0;
    f.getInt("loop", loop);
    std::string movement;
    if (f.getString("play", movement))
        armature->getAnimation()->play(movement, -1, loop);
    else if (f.getInt("playIndex", index))
        armature->getAnimation()->playWithIndex(index, -1, loop);
    return armature;
}

Node* makeParticle(FieldReader& f, Context&) {
    // A missing "file" field is a mistake in the scene file and ends the build, whereas a particle
    // file that cannot be loaded costs only the effect.
    if (!f.require("file")) return nullptr;
    ParticleSystemQuad* system = ParticleSystemQuad::create(text(f, "file"));
    return system ? static_cast<Node*>(system)
                  : Node::create();  // the file logged; a plain node holds the place
}

Node* makeNestedFile(FieldReader& f, Context& context) {
    // The root of the nested file becomes the node of this entry. buildNode() then applies the
    // entry's own fields and children to it, so a "position" given here replaces the one set
    // inside the nested file.
    if (!f.require("file")) return nullptr;
    const std::string file = text(f, "file");
    // Tested before the file is read, which also stops a file that includes itself. If the limit
    // were 3, files at nesting 0, 1 and 2 would be built and a reference from the last of them
    // refused.
    if (context.nesting + 1 >= SceneFileLoader::kMaxNesting) {
        f.fail("file", "scene files nested too deep");
        return nullptr;
    }
    // Kept apart from this file's error string: the nested message, which already names its own
    // file, is then reported as a problem of the "file" field here.
    std::string nestedError;
    Node* root = buildFromText(FileUtils::getInstance()->getStringFromFile(file), file, context.nesting + 1,
                               nestedError);
    if (!root) f.fail("file", nestedError);
    return root;
}

using Factory = std::function<Node*(FieldReader&, Context&)>;

const std::map<std::string, Factory>& factories() {
    // Built once, on the first call. Names are matched exactly, including case, and a new kind of
    // node becomes available by adding its entry here.
    static const std::map<std::string, Factory> table = {
        {"Node", [](FieldReader&, Context&) { return Node::create(); }},
        {"Layer", [](FieldReader&, Context&) { return static_cast<Node*>(Layer::create()); }},
        {"LayerColor", [](FieldReader&, Context&) { return static_cast<Node*>(LayerColor::create()); }},
        {"Sprite", makeSprite},
        {"Label", makeLabel},
        {"Button", makeButton},
        {"CheckBox", makeCheckBox},
        {"ImageView", makeImageView},
        {"Text", makeText},
        {"TextField", makeTextField},
        {"TextBMFont", makeTextBMFont},
        {"TextAtlas", makeTextAtlas},
        {"Layout", makeLayout},
        {"ScrollView", makeScrollView},
        {"ListView", makeListView},
        {"PageView", makePageView},
        {"Armature", makeArmature},
        {"Particle", makeParticle},
        {"SceneFile", makeNestedFile},
    };
    return table;
}

// --- fields every node takes

void readNodeFields(FieldReader& f, Node* node) {
    // Runs after the factory, so these values go on top of whatever the fields of the kind have
    // set up. An absent field leaves the node's current value alone.
    std::string name;
    if (f.getString("name", name)) node->setName(name);
    int number = 0;
    if (f.getInt("tag", number)) node->setTag(number);
    // Has to be set before the node joins its parent, because addChildTo() reads it back.
    if (f.getInt("z", number)) node->setLocalZOrder(number);
    float value = 0;
    if (f.getNumber("globalZ", value)) node->setGlobalZOrder(value);
    bool flag = false;
    if (f.getBool("ignoreAnchor", flag)) node->setIgnoreAnchorPointForPosition(flag);
    Size size;
    if (readSize(f, "size", size)) node->setContentSize(size);
    Vec2 point;
    if (readVec2(f, "anchor", point)) node->setAnchorPoint(point);
    if (readVec2(f, "position", point)) node->setPosition(point);
    // The scale is either a pair such as [2, 1] or a single number for both axes. The array test
    // comes first because readVec2() would report a plain number as an error.
    if (f.isArray("scale")) {
        if (readVec2(f, "scale", point)) node->setScale(point.x, point.y);
    } else if (f.getNumber("scale", value)) {
        node->setScale(value);
    }
    if (f.getNumber("rotation", value)) node->setRotation(value);
    if (readVec2(f, "skew", point)) {
        node->setSkewX(point.x);
        node->setSkewY(point.y);
    }
    if (f.getBool("visible", flag)) node->setVisible(flag);
    if (f.getInt("opacity", number)) {
        // Checked while still an int, since after the cast an overflow could no longer be told
        // from a valid opacity.
        if (number < 0 || number > 255) f.fail("opacity", "not 0..255");
        node->setOpacity(static_cast<uint8_t>(number));
    }
    Color3B color;
    if (readColor3(f, "color", color)) node->setColor(color);
}

// Called only for nodes that are widgets; on other nodes these keys are not read.
void readWidgetFields(FieldReader& f, ui::Widget* widget) {
    bool flag = false;
    if (f.getBool("touchEnabled", flag)) widget->setTouchEnabled(flag);
    if (f.getBool("enabled", flag)) widget->setEnabled(flag);
    if (f.getBool("bright", flag)) widget->setBright(flag);
    if (f.getBool("swallowTouches", flag)) widget->setSwallowTouches(flag);
}

// Widgets below a page view become pages, and addPage() is given no z order. Everything else,
// including a plain node below a page view, is added as an ordinary child with the z order that
// readNodeFields() stored in it.
void addChildTo(Node* parent, Node* child) {
    auto* pages = dynamic_cast<ui::PageView*>(parent);
    auto* page = dynamic_cast<ui::Widget*>(child);
    if (pages && page)
        pages->addPage(page);
    else
        parent->addChild(child, child->getLocalZOrder());
}

// Returns a node with its whole subtree attached, or null when the value or anything below it has
// a problem. The order matters: the kind selects the factory, the factory makes the node, and the
// common fields need that node.
Node* buildNode(const rapidjson::Value& value, const std::string& path, Context& context) {
    FieldReader f(value, path, context.error);
    std::string kind;
    if (!f.ok() || !f.require("kind") || !f.getString("kind", kind)) return nullptr;
    auto factory = factories().find(kind);
    if (factory == factories().end()) {
        f.fail("kind", "\"" + kind + "\" is not a kind of node");
        return nullptr;
    }
    Node* node = factory->second(f, context);
    // Both tests are needed, because a factory can record a problem and still return a node, as
    // makeTextAtlas() does.
    if (!node || !f.ok()) return nullptr;
    readNodeFields(f, node);
    if (auto* widget = dynamic_cast<ui::Widget*>(node)) readWidgetFields(f, widget);
    // Null when the node has no children, in which case the loop does not run.
    const rapidjson::Value* children = f.getArray("children");
    for (rapidjson::SizeType i = 0; children && i < children->Size() && f.ok(); ++i) {
        Node* child = buildNode((*children)[i], f.elementPath("children", i), context);
        // A null child has left its reason in the shared error string, so nothing is added to it
        // here.
        if (child) addChildTo(node, child);
    }
    return f.ok() ? node : nullptr;
}

}  // namespace

// The error is written only on failure and is left untouched on success. Messages start with the
// quoted file name, so that problems in nested files can be told apart.
Node* buildFromText(const std::string& text, const std::string& fileName, int nesting, std::string& error) {
    if (text.empty()) {
        error = "\"" + fileName + "\": missing or empty";
        return nullptr;
    }
    rapidjson::Document document;
    std::string problem;
    // The context refers to the local string above, which therefore has to outlive the whole
    // buildNode() call.
    Context context{nesting, problem};
    Node* root = nullptr;
    if (json::parseDocument(text, document, problem)) {
        FieldReader top(document, "", problem);
        // The member must be known to exist before it is indexed, as RapidJSON asserts on a
        // missing name.
        if (top.require("root")) root = buildNode(document["root"], "root", context);
    }
    // A tree alone is not enough: a recorded problem rejects it as well. A null root without a
    // recorded problem is reported as "no root".
    if (problem.empty() && root) return root;
    error = "\"" + fileName + "\": " + (problem.empty() ? "no root" : problem);
    return nullptr;
}

}  // namespace engine::scenefile
