#pragma once
// CBuyLayer: the one layer that builds the in-game prop bar, the top bar of the map screens and the
// sea scenery. Only its singleton and the purchase hook exist yet; the prop-bar work adds the rest.

#include "engine/scene/layer.h"

class CBuyLayer : public engine::Layer {
  public:
    // The one layer, created on first use (never added to a scene by this call).
    static CBuyLayer* GetInstance();

    // Purchase hook; does nothing.
    void SucceedCallBack(bool ok, int kind);

  protected:
    CBuyLayer() = default;
};
