#pragma once
// Scene files: node trees laid out by artists, loaded by name. A scene file keeps the ".csb" name the
// game asks for ("Succeed.csb", "LevelMap/levelNode3.csb") but holds JSON in our own format:
//
//   {
//     "root": {
//       "kind": "Layer", "name": "Succeed",
//       "children": [
//         { "kind": "Sprite", "name": "game_golden_1_10", "image": "ui_res/over_jinbi.png",
//           "position": [180, 520] },
//         { "kind": "TextAtlas", "name": "gold", "text": "0", "charMap": "ui_res/num.png",
//           "itemSize": [20, 30], "startChar": "0", "position": [260, 520], "anchor": [0, 0.5] },
//         { "kind": "Button", "name": "success_back", "normal": "ui_res/btn_back.png",
//           "position": [200, 150], "pressedZoom": true },
//         { "kind": "Node", "name": "star_1", "visible": false, "children": [ ... ] }
//       ]
//     }
//   }
//
// Every node is an object with a "kind" and any of these fields (all optional):
//   "name" text, "tag" integer, "position" [x, y], "anchor" [x, y] (fractions of the size),
//   "size" [w, h], "scale" number or [sx, sy], "rotation" degrees clockwise, "skew" [x, y],
//   "z" integer (local z among its siblings), "globalZ" number, "visible" bool,
//   "opacity" 0..255, "color" [r, g, b] (0..255), "ignoreAnchor" bool, "children" [nodes].
// Widgets (every kind from Button to PageView below) also take "touchEnabled", "enabled", "bright"
// and "swallowTouches" (bools). Image names are files, or sprite frames when "resType" is "frame".
// The kinds and their own fields:
//   Node, Layer, LayerColor: nothing of their own (a LayerColor's "color" and "opacity" fill it).
//   Sprite: "image" file or "frame" sprite-frame name; "flipX", "flipY".
//   Label: "text", and either "fnt" (bitmap font) or "font" (".ttf" file or system font name) with
//     "fontSize"; "textColor" [r, g, b(, a)].
//   Button: "normal", "pressed", "disabled", "resType", "pressedZoom" bool, "zoomScale",
//     "scale9" bool, "capInsets" [x, y, w, h], "title", "titleFont", "titleFontSize", "titleColor".
//   CheckBox: "background", "backgroundSelected", "cross", "backgroundDisabled", "crossDisabled",
//     "resType", "selected".
//   ImageView: "image", "resType", "scale9", "capInsets".
//   Text: "text", "font", "fontSize", "textColor", "hAlign" / "vAlign" ("left", "center", "right" /
//     "top", "center", "bottom"), "areaSize" [w, h].
//   TextField: Text's fields and "placeholder", "placeholderColor" [r, g, b(, a)], "maxLength"
//     (turns the limit on), "password" bool.
//   TextBMFont: "text", "fnt".   TextAtlas: "text", "charMap", "itemSize" [w, h], "startChar".
//   Layout: "backgroundColorType" ("none", "solid", "gradient"), "backgroundColor",
//     "backgroundEndColor", "backgroundOpacity", "backgroundImage", "resType", "clipping" bool,
//     "layoutType" ("absolute", "vertical", "horizontal", "relative").
//   ScrollView: Layout's fields and "innerSize" [w, h], "direction" ("vertical", "horizontal",
//     "both", "none"), "bounce", "inertia"; its children go into the inner container.
//   ListView: ScrollView's fields and "itemsMargin", "gravity" ("left", "right", "center", "top",
//     "bottom"); its widget children become its items, in order.
//   PageView: Layout's fields; its widget children become its pages.
//   Armature: "armature" name, "file" (armature file added first), "play" movement name or
//     "playIndex", "loop" (-1 the movement's own, 0 once, 1 looped; default -1).
//   Particle: "file" (a particle file, particle_system.h).
//   SceneFile: "file", another scene file whose root takes this place (with these fields on top).
//
// Promises:
// - createNode gives the root of the tree (autoreleased), built in file order: a node's own fields,
//   then its children added with their "z".
// - A missing file, text that is not JSON, an unknown kind, a field of the wrong type or out of range,
//   or scene files nested deeper than kMaxNesting give null and one log line naming the file and the
//   place of the problem ("root.children[2].position: not a list of 2 numbers"); nothing is added.
// - Missing pictures, fonts or armatures do not fail the file: those nodes log and stay empty, the way
//   their kinds do when built in code.
// - seekByName finds a descendant the way screens do: depth-first, the root first, then each child's
//   subtree in child order.

#include <string>

#include "engine/scene/node.h"

namespace engine {

class SceneFileLoader {
  public:
    static constexpr int kMaxNesting = 8;

    // The tree of the scene file `file`, or null (with a log line).
    static Node* createNode(const std::string& file);
    // The tree of scene-file text; `fileName` names it in log lines and resolves nothing.
    static Node* createNodeFromText(const std::string& text, const std::string& fileName);
    // The first node named `name` under `root` (root included), or null.
    static Node* seekByName(Node* root, const std::string& name);
};

}  // namespace engine
