/*
 * Opens popups from scene files and wires up their widgets by name. openGamePopup comes first, and
 * the node it returns is what bindPopupButton and setPopupText search.
 */
#include "game/GamePopup.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scenefile/scene_file_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/helper.h"
#include "engine/ui/text.h"
#include "resources/CConfig.h"

using namespace engine;

Node* openGamePopup(Node* parent, int holderZ, const std::string& holderName, const std::string& file,
                    const std::string& popupName, int popupZ) {
    if (!parent) return nullptr;
    Node* popup = SceneFileLoader::createNode(file);
    if (!popup) {
        log("the popup %s cannot be loaded", file.c_str());
        return nullptr;
    }
    const float s = CConfig::GetInstance()->getRateUI();
    popup->setScale(s);
    // Centres the scaled popup in the 640 x 960 design area: at a scale of 0.8 it measures 512 x
    // 768 and starts at (64, 96).
    popup->setPosition(Vec2((1 - s) / 2 * 640, (1 - s) / 2 * 960));
    // The slide moves this extra node, so the popup's own offset and scale stay untouched.
    Node* holder = Node::create();
    holder->addChild(popup, popupZ, popupName);
    parent->addChild(holder, holderZ, holderName);
    CConfig::PopupWindowMoveDown(holder, Vec2(0, 960), Vec2(0, 0));
    return popup;
}

bool bindPopupButton(Node* popup, const std::string& name, bool zoom,
                     const std::function<void(Ref*)>& onClick) {
    // A node of that name that is not a button casts to null and is reported like a missing one.
    auto* button = dynamic_cast<ui::Button*>(ui::seekNodeByName(popup, name));
    if (!button) return false;
    if (zoom) button->setPressedActionEnabled(true);
    button->addClickEventListener(onClick);
    return true;
}

bool setPopupText(Node* popup, const std::string& name, const std::string& text) {
    auto* label = dynamic_cast<ui::LabelWidget*>(ui::seekNodeByName(popup, name));
    if (!label) return false;
    label->setString(text);
    return true;
}
