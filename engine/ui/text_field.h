#pragma once
// TextField: a Text the player types into. The platform keyboard is not part of the engine: a click
// on the field attaches it (as the keyboard would open), and the host or a test feeds the typing
// through insertText and deleteBackward.
//
// Promises:
// - While the text is empty the field shows its placeholder in the placeholder colour; otherwise the
//   text (or one password sign per character) in the text colour. getString gives the text only.
// - With a maximum length on, setString and insertText keep at most that many characters.
// - Events: ATTACH_WITH_IME when attached (by a click or attachWithIME), DETACH_WITH_IME when detached,
//   INSERT_TEXT when typing added characters, DELETE_BACKWARD when a character was deleted. Typing
//   reaches only an attached field; nothing changes (and nothing is sent) when it would not change the
//   text.

#include <functional>

#include "engine/ui/text.h"

namespace engine::ui {

class TextField : public Text {
  public:
    enum class EventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static TextField* create();
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);
    bool init() override;
    std::string getDescription() const override { return "TextField"; }

    void setString(const std::string& text) override;
    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return m_placeholder; }
    void setPlaceHolderColor(const Color3B& color) { setPlaceHolderColor(Color4B(color, 255)); }
    void setPlaceHolderColor(const Color4B& color);
    const Color4B& getPlaceHolderColor() const { return m_placeholderColor; }
    void setTextColor(const Color4B& color) override;
    Color4B getTextColor() const override { return m_textColor; }

    void setMaxLengthEnabled(bool enabled);
    bool isMaxLengthEnabled() const { return m_maxLengthEnabled; }
    void setMaxLength(int length);
    int getMaxLength() const { return m_maxLength; }
    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return m_password; }
    // The sign shown for each character in password mode ("*" by default).
    void setPasswordStyleText(const std::string& sign);

    // The keyboard opens for this field.
    void attachWithIME();
    // The keyboard closes.
    void detachWithIME();
    bool isAttachedWithIME() const { return m_attached; }
    // Typing: appends `text` (cut at the maximum length).
    void insertText(const std::string& text);
    // Typing: deletes the last character.
    void deleteBackward();
    void addEventListener(EventCallback callback) { m_eventCallback = std::move(callback); }

  protected:
    TextField() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void releaseUpEvent() override;
    std::string shownText() const override;
    void showText() override;

  private:
    std::string limited(const std::string& text) const;
    void sendEvent(EventType type);

    std::string m_placeholder;
    Color4B m_placeholderColor = Color4B(127, 127, 127, 255);
    Color4B m_textColor = Color4B::WHITE;
    bool m_maxLengthEnabled = false;
    int m_maxLength = 0;
    bool m_password = false;
    std::string m_passwordSign = "*";
    bool m_attached = false;
    EventCallback m_eventCallback;
};

}  // namespace engine::ui
