#pragma once
// UIScrollViewLayout: wraps a screen's scroll list (a rank list, a friend list) with the states the
// list goes through while its content comes from the web service: loading (a "CONNECTING" text whose
// dots grow one per 0.2 s), failed (an "INTERNET ERROR" caption over a refresh button that calls the
// screen back) and showing (the list, with an optional centred message).
//
// Promises:
// - The state widgets are built once, by the first setScrollView; a later call swaps the list and
//   centres the widgets on the new one. Before the first call the state operations do nothing.
// - The refresh handler's target is retained while the layout keeps it and forgotten when the
//   layout leaves the stage, so a click never reaches a target that is gone; a click with no handler
//   does nothing.
// Main thread only.

#include <string>

#include "CBaseLayer.h"
#include "engine/ui/layout.h"

namespace engine {
class Label;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace engine

class UIScrollViewLayout : public engine::ui::Layout {
  public:
    // The bitmap font and the colour of every text of the layout, and the refresh button's picture.
    static constexpr const char* kFontFile = "res/font.fnt";
    static constexpr const char* kRefreshButtonFile = "ui_res/btn_refresh.png";
    // Seconds per step of the loading dots.
    static constexpr float kLoadingStepSeconds = 0.2f;

    // A new, empty layout, or null when it cannot be initialised.
    static UIScrollViewLayout* create();

    // Adopts `scrollView` as the list (z 0); the first call also builds the state widgets.
    void setScrollView(engine::ui::ScrollView* scrollView);
    // The list, or null before setScrollView.
    engine::ui::ScrollView* getScrollView() const { return m_pScrollView; }
    // The refresh button calls `handler` on `target` with the layout; a null target or handler
    // stores none.
    void SetRequestCallFuncN(engine::Ref* target, SEL_CallFuncN handler);
    // Shows / hides the loading text.
    void onLoadingBegin();
    void onLoadingEnd();
    // Shows or hides the refresh button with its "INTERNET ERROR" caption.
    void SetErrStatus(bool failed);
    // The message centred over the list.
    void setText(const std::string& text);
    // Logs the request; the layout has no scroll bar to move.
    void SetScrollBarY(float y);

    // The state widgets, for screens and tests (null before setScrollView).
    engine::Node* getLoadingNode() const { return m_pLoadingNode; }
    engine::Label* getLoadingLabel() const { return m_pLoadingLabel; }
    engine::Label* getMessageLabel() const { return m_pMessageLabel; }
    engine::ui::Button* getRefreshButton() const { return m_pRefreshButton; }

    // Forgets the refresh handler, so that a target that holds the layout can go.
    void onExit() override;
    std::string getDescription() const override { return "UIScrollViewLayout"; }

  protected:
    UIScrollViewLayout() = default;

  private:
    void buildStateWidgets();
    // Centres the state widgets on a list of `size`.
    void placeStateWidgets(const engine::Size& size);
    // One step of the loading dots.
    void stepLoading();

    int m_iLoadingStep = 0;
    engine::ui::ScrollView* m_pScrollView = nullptr;
    engine::Node* m_pLoadingNode = nullptr;
    engine::Label* m_pLoadingLabel = nullptr;
    engine::Label* m_pMessageLabel = nullptr;
    engine::ui::Button* m_pRefreshButton = nullptr;
    CNodeHandler m_refreshHandler;
};
