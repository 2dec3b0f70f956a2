#pragma once
// CBaseLayer: the base of the later screens and dialogs. A derived screen builds and shows its
// interface in ShowUI and refreshes it in UpdateView; the base versions only log. The layer starts
// with a zero content size (it runs the plain node initialisation, not the layer's), so each screen
// sizes itself. The class index is the screen's own tag, kept for tools that stack screens.
//
// Also here: the node handler that the layer bases call back (a member function of a target taking
// a node). A layer keeps its target retained while it is on the stage and forgets the handler when
// it leaves, so a handler never runs on a target that is gone, and a target that is the layer's own
// ancestor is not kept alive by it.

#include "engine/base/ref_ptr.h"
#include "engine/scene/layer.h"

// A member function of a Ref target that takes a node.
typedef void (engine::Ref::*SEL_CallFuncN)(engine::Node*);
#define callfuncN_selector(_SELECTOR) static_cast<SEL_CallFuncN>(&_SELECTOR)

// A node handler: a retained target and its member function.
class CNodeHandler {
  public:
    // Stores `target` (retained) and `handler`; a null target or handler stores none.
    void set(engine::Ref* target, SEL_CallFuncN handler);
    // Forgets the handler and releases the target.
    void clear();
    // Whether a handler is stored.
    bool isSet() const { return m_target && m_handler; }
    // Calls the handler with `node`; nothing when none is stored. The target stays alive through the
    // call even when the call clears or replaces this handler.
    void call(engine::Node* node) const;

  private:
    engine::RefPtr<engine::Ref> m_target;
    SEL_CallFuncN m_handler = nullptr;
};

class CBaseLayer : public engine::Layer {
  public:
    // A bare base layer (for tools and tests); screens have their own create.
    static CBaseLayer* create();

    // Sets the screen's own int to -1 and runs the plain node initialisation.
    bool init() override;
    // Builds and shows the screen's interface; the base only logs.
    virtual void ShowUI();
    // Refreshes the screen; the base only logs.
    virtual void UpdateView();
    // The screen's class index (0 until set).
    virtual int getClassIndex() const { return m_iClassIndex; }
    virtual void setClassIndex(int index) { m_iClassIndex = index; }

    std::string getDescription() const override { return "CBaseLayer"; }

  protected:
    CBaseLayer() = default;

    // Read and written only through getClassIndex / setClassIndex.
    int m_iClassIndex = 0;
    // Free for the derived screen; -1 after init.
    int m_iLayerState = -1;
};
