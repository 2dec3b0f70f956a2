#pragma once
// Menu items (namespace engine): nodes a Menu activates when a tap ends on them.
//
// Promises:
// - activate() calls the item's call-back, only while the item is enabled; the item stays alive
//   (retained) through its own call-back.
// - selected()/unselected() switch the pressed look: MenuItemLabel grows its label to 1.2 times its
//   scale, MenuItemSprite shows its selected image (the normal one when it has none).
// - A disabled MenuItemSprite shows its disabled image (the normal one when it has none); a disabled
//   MenuItemLabel shows its label in the disabled colour.
// - The content size is the label's or the normal image's size.
// - MenuItemImage loads its images from files; a missing file logs and leaves that image out (an
//   item without a normal image has zero size and cannot be hit).

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace engine {

class Sprite;

class MenuItem : public Node {
  public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(Callback callback = nullptr);
    bool initWithCallback(Callback callback);
    std::string getDescription() const override { return "MenuItem"; }

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    // Calls the call-back when enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // The item's rectangle in its parent's space, scale left out (the way Menu lays items out).
    Rect rect() const;

  protected:
    MenuItem() = default;

  private:
    Callback m_callback;
    bool m_selected = false;
    bool m_enabled = true;
};

class MenuItemLabel : public MenuItem {
  public:
    static constexpr float kSelectedZoom = 1.2f;

    // An item showing `label` (any node; a Label's text can be changed through setString).
    static MenuItemLabel* create(Node* label, Callback callback = nullptr);
    bool initWithLabel(Node* label, Callback callback);
    std::string getDescription() const override { return "MenuItemLabel"; }

    void setLabel(Node* label);
    Node* getLabel() const { return m_label; }
    // Sets the text when the label is a Label.
    void setString(const std::string& text);
    void setDisabledColor(const Color3B& color) { m_disabledColor = color; }
    const Color3B& getDisabledColor() const { return m_disabledColor; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  protected:
    MenuItemLabel() = default;
    void fitLabel();

  private:
    Node* m_label = nullptr;  // a child
    float m_originalScale = 1;
    Color3B m_colorBackup = Color3B::WHITE;
    Color3B m_disabledColor = Color3B(126, 126, 126);
};

class MenuItemFont : public MenuItemLabel {
  public:
    static constexpr float kDefaultFontSize = 32;

    // An item of `text` in the system font at kDefaultFontSize.
    static MenuItemFont* create(const std::string& text, Callback callback = nullptr);
    std::string getDescription() const override { return "MenuItemFont"; }

    void setFontSizeObj(float size);
    float getFontSizeObj() const;
    void setFontNameObj(const std::string& name);
    const std::string& getFontNameObj() const;

  protected:
    MenuItemFont() = default;
};

class MenuItemSprite : public MenuItem {
  public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  Callback callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Callback callback);
    std::string getDescription() const override { return "MenuItemSprite"; }

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_selectedImage; }
    Node* getDisabledImage() const { return m_disabled; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  protected:
    MenuItemSprite() = default;

  private:
    void replace(Node*& slot, Node* image);
    void updateImages();

    Node* m_normal = nullptr;  // children
    Node* m_selectedImage = nullptr;
    Node* m_disabled = nullptr;
};

class MenuItemImage : public MenuItemSprite {
  public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled = "", Callback callback = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback);
    std::string getDescription() const override { return "MenuItemImage"; }

  protected:
    MenuItemImage() = default;
};

}  // namespace engine
