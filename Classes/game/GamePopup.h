#pragma once
// The game scene's popups from scene files: each hangs in a holder node that slides down from above
// the design area, scaled by the UI scale about the design centre.

#include <functional>
#include <string>

namespace engine {
class Node;
class Ref;
}  // namespace engine

// Adds to `parent` (at `holderZ`) a holder named `holderName` holding the scene file `file` under
// the name `popupName` (at `popupZ`), and slides the holder in from (0, 960) to (0, 0); the popup,
// or null (and nothing added) when the file cannot be loaded.
engine::Node* openGamePopup(engine::Node* parent, int holderZ, const std::string& holderName,
                            const std::string& file, const std::string& popupName, int popupZ);

// The button named `name` anywhere under `popup` calls `onClick` when clicked, with the pressed zoom
// when `zoom`; false when there is no such button.
bool bindPopupButton(engine::Node* popup, const std::string& name, bool zoom,
                     const std::function<void(engine::Ref*)>& onClick);

// Sets the text of the label widget named `name` under `popup`; false when there is none.
bool setPopupText(engine::Node* popup, const std::string& name, const std::string& text);
