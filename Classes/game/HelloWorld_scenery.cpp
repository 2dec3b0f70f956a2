// What the prop bar and the sea scenery (CBuyLayer) put on the game layer at every level build.
#include "game/HelloWorld.h"
#include "resources/CConfig.h"
#include "shop/CBuyLayer.h"

void HelloWorld::buildPropBar() {
    CBuyLayer::GetInstance()->PropBtn(this);
}

void HelloWorld::HuoshanLevel() {
    CBuyLayer* scenery = CBuyLayer::GetInstance();
    scenery->InitBackGround(m_pBackLayer, m_iTheme);
    // One fish shadow by the level's theme; the desert's swims over the plate, the volcano has none.
    switch (CConfig::GetInstance()->m_iLevelTheme) {
        case 0:
            scenery->NewOneFish(m_pBackLayer, "LevelMap/NewFishes1.png");
            break;
        case 1:
            scenery->NewOneFish(m_pPlayLayer, "LevelMap/tuying.png");
            break;
        case 2:
            scenery->NewOneFish(m_pBackLayer, "LevelMap/eyu.png");
            break;
        case 3:
            scenery->NewOneFish(m_pBackLayer, "LevelMap/NewFishes.png");
            break;
        default:
            break;
    }
    addAnimals();
}
