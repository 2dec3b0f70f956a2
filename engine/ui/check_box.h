#pragma once
// CheckBox: a touch-enabled widget that flips between selected and not selected on each click.
//
// Promises:
// - Images: a background (with optional selected and disabled variants) and a cross drawn over it
//   while selected (with an optional disabled variant). The content size is the background's size.
// - A click (a touch that ends inside) first sends the touch listener's ENDED and the click listener,
//   with the state still the old one, then flips the state and sends SELECTED or UNSELECTED.
// - setSelected changes the state without any event.

#include <functional>
#include <string>

#include "engine/ui/widget.h"

namespace engine::ui {

class CheckBox : public Widget {
  public:
    enum class EventType { SELECTED, UNSELECTED };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static CheckBox* create();
    static CheckBox* create(const std::string& backGround, const std::string& backGroundSelected,
                            const std::string& cross, const std::string& backGroundDisabled,
                            const std::string& frontCrossDisabled,
                            TextureResType type = TextureResType::LOCAL);
    static CheckBox* create(const std::string& backGround, const std::string& cross,
                            TextureResType type = TextureResType::LOCAL);
    bool init() override;
    std::string getDescription() const override { return "CheckBox"; }

    void loadTextures(const std::string& backGround, const std::string& backGroundSelected,
                      const std::string& cross, const std::string& backGroundDisabled,
                      const std::string& frontCrossDisabled, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGround(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundSelected(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCross(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCrossDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getBackGroundFile() const { return m_backGround.file; }
    const std::string& getFrontCrossFile() const { return m_cross.file; }

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void addEventListener(EventCallback callback) { m_eventCallback = std::move(callback); }

  protected:
    CheckBox() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void releaseUpEvent() override;
    void onPressStateChangedToNormal() override { refreshImages(); }
    void onPressStateChangedToPressed() override { refreshImages(); }
    void onPressStateChangedToDisabled() override { refreshImages(); }

  private:
    void load(ImageSlot& slot, const std::string& name, TextureResType type, int z);
    void refreshImages();

    ImageSlot m_backGround, m_backGroundSelected, m_backGroundDisabled, m_cross, m_crossDisabled;
    bool m_selected = false;
    EventCallback m_eventCallback;
};

}  // namespace engine::ui
