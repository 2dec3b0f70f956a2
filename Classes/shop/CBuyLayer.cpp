#include "shop/CBuyLayer.h"

CBuyLayer* CBuyLayer::GetInstance() {
    static CBuyLayer* layer = new CBuyLayer();
    return layer;
}

void CBuyLayer::SucceedCallBack(bool /*ok*/, int /*kind*/) {}
