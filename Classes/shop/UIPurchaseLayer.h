#pragma once
// UIPurchaseLayer: the dialog that tells the player a purchase is being processed and then whether
// it worked. Built from "ui_facebook/UIPurchaseLayer.csb" on the first ShowUI (its board
// "img_board" scaled to the visible width, at most 1, and slid in from above); later ShowUI calls
// only show it. SetStatusInfo switches between processing (animated dots, no button), success and
// failure (with the close button "btn_1"); a status set again changes nothing. The button plays
// the click sound, answers the opener's callback (1 for "btn_1") when one is set and removes the
// dialog. Without its scene file the dialog stays empty and every call still works. Main thread only.

#include <functional>
#include <string>

#include "CBaseLayer.h"

class UIPurchaseLayer : public CBaseLayer {
  public:
    // Status of the purchase shown.
    static constexpr int kNoStatus = -1;
    static constexpr int kProcessing = 0;
    static constexpr int kSucceeded = 1;
    static constexpr int kFailed = 2;

    // A new empty dialog (built by ShowUI), or null when it cannot be initialised.
    static UIPurchaseLayer* create();

    // The plain layer initialisation; nothing built, no status, no callback.
    bool init() override;
    // Builds the dialog on the first call and starts its slide-in; shows it on every call.
    void ShowUI() override;
    // Shows `status` (kProcessing, kSucceeded, kFailed); `text` is not used.
    void SetStatusInfo(int status, std::string text);
    // The close button's handler: click sound, the callback, then the dialog goes.
    void OnClickCallback(engine::Ref* sender);
    // The opener's answer to the close button (replaces an earlier one).
    void SetButtonCallback(const std::function<void(int)>& callback);
    // One step of the waiting dots on `tip`.
    void LoadingUI(engine::Node* tip);

    // The status shown, kNoStatus before the first SetStatusInfo.
    int getStatus() const { return m_iStatus; }
    std::string getDescription() const override { return "UIPurchaseLayer"; }

    // The layer at z 3, tag 0, that holds the scene, and the scene's root (null until built).
    engine::Layer* m_pContainer = nullptr;
    engine::Node* m_pSceneNode = nullptr;

  protected:
    UIPurchaseLayer() = default;

  private:
    // The board's child `name`, or null.
    engine::Node* boardChild(const std::string& name) const;

    int m_iDotNum = 0;
    std::function<void(int)> m_fnCallback;
    int m_iStatus = kNoStatus;
};
