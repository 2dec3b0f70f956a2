// The modal layer: swallowing, hidden pass-through, the tap handler and its target's life.
#include <gtest/gtest.h>

#include <memory>

#include "CSwallowTouchLayer.h"
#include "engine/audio/audio_engine.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/scene/scene.h"
#include "resources/CConfig.h"
#include "tests/Classes/game_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;

// A node that counts the touches that reach it (it claims every one) and the taps handed to it.
class Witness : public Node {
  public:
    // The flag is shared with the test, so it can still be read after the node is gone.
    static Witness* create(std::shared_ptr<bool> destroyed = nullptr) {
        auto* witness = engine::createWithInit(new Witness());
        witness->m_destroyed = std::move(destroyed);
        return witness;
    }
    ~Witness() override {
        if (m_destroyed) *m_destroyed = true;
    }
    // Kept apart from create() so that a witness used only as a tap target takes no touches of its
    // own. Returning true from onTouchBegan claims the touch, and the count rises once per touch
    // that gets this far.
    void listen() {
        m_listener = engine::EventListenerTouchOneByOne::create();
        m_listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touches;
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            m_listener, this);
    }
    void onTap(Node* node) {
        ++taps;
        tappedWith = node;
    }
    // A handler that closes the dialog it was tapped on.
    void closeOnTap(Node* node) {
        // Counted first, because the next line takes the node out of its parent and may drop a
        // reference to this object.
        ++taps;
        node->removeFromParent();
    }

    int touches = 0;
    int taps = 0;
    Node* tappedWith = nullptr;

  private:
    std::shared_ptr<bool> m_destroyed;
    engine::RefPtr<engine::EventListenerTouchOneByOne> m_listener;
};

// Puts a listening witness of 640 by 960 at the bottom of a running scene. A touch that a layer
// above lets through raises m_below->touches, so that count tells swallowed from passed.
class SwallowLayer : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        m_scene = engine::Scene::create();
        m_below = Witness::create();
        m_below->setContentSize({640, 960});
        m_below->listen();
        m_scene->addChild(m_below);
        harness().runScene(m_scene);
    }
    // Order 10 places the layer above m_below, which was added with the default order. Without a
    // parent argument it goes straight into the scene.
    CSwallowTouchLayer* addLayer(int alpha, Node* parent = nullptr) {
        CSwallowTouchLayer* layer = CSwallowTouchLayer::create(alpha);
        (parent ? parent : m_scene)->addChild(layer, 10);
        return layer;
    }

    engine::Scene* m_scene = nullptr;
    Witness* m_below = nullptr;
};

struct Blocking {
    int alpha;
    bool visible;
    // Expected count after both taps of the test: 0 when they are swallowed, 2 when they pass.
    int touchesBelow;
};

class SwallowBlocking : public SwallowLayer, public ::testing::WithParamInterface<Blocking> {};

TEST_P(SwallowBlocking, AVisibleLayerTakesEveryTouchAndAHiddenOneLetsThemThrough) {
    CSwallowTouchLayer* layer = addLayer(GetParam().alpha);
    layer->setVisible(GetParam().visible);
    harness().tap({320, 480});
    // A second tap close to a corner shows that the layer covers the whole area and not just its
    // middle.
    harness().tap({5, 950});
    EXPECT_EQ(m_below->touches, GetParam().touchesBelow);
}

// Alpha 0 blocks while visible and alpha 150 does not while hidden, so visibility decides and
// opacity plays no part.
INSTANTIATE_TEST_SUITE_P(Alphas, SwallowBlocking,
                         ::testing::Values(Blocking{0, true, 0}, Blocking{128, true, 0},
                                           Blocking{200, true, 0}, Blocking{0, false, 2},
                                           Blocking{150, false, 2}));

TEST_F(SwallowLayer, IsBlackWithTheLowEightBitsOfTheAlpha) {
    CSwallowTouchLayer* layer = addLayer(128);
    EXPECT_EQ(layer->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(layer->getOpacity(), 128);
    EXPECT_EQ(layer->getContentSize(), engine::Size(640, 960));
    // 300 is 256 + 44, so dropping everything above the low eight bits leaves 44.
    EXPECT_EQ(addLayer(256 + 44)->getOpacity(), 44);
}

TEST_F(SwallowLayer, ATapCallsTheHandlerOnItsTargetWithTheStoredNode) {
    CSwallowTouchLayer* layer = addLayer(0);
    Witness* target = Witness::create();
    Node* argument = Node::create();
    // The argument differs from the target, which shows that the handler receives the stored node
    // and not the target or the layer.
    layer->setSelectorAndTarget(target, callfuncN_selector(Witness::onTap), argument);
    harness().tap({320, 480});
    harness().tap({320, 480});
    EXPECT_EQ(target->taps, 2);
    EXPECT_EQ(target->tappedWith, argument);
    EXPECT_EQ(m_below->touches, 0);
}

TEST_F(SwallowLayer, AHiddenLayerCallsNoHandler) {
    CSwallowTouchLayer* layer = addLayer(0);
    Witness* target = Witness::create();
    layer->setSelectorAndTarget(target, callfuncN_selector(Witness::onTap), nullptr);
    layer->setVisible(false);
    harness().tap({320, 480});
    EXPECT_EQ(target->taps, 0);
    // The tap is not lost: with the layer hidden it reaches the witness underneath.
    EXPECT_EQ(m_below->touches, 1);
}

TEST_F(SwallowLayer, TheTargetOutlivesEverythingButTheLayer) {
    auto destroyed = std::make_shared<bool>(false);
    CSwallowTouchLayer* layer = addLayer(0);
    // The target is never added to the scene, so once the pool lets go the layer's hold is the
    // only one left.
    layer->setSelectorAndTarget(Witness::create(destroyed), callfuncN_selector(Witness::onTap), nullptr);
    harness().frame();  // the autorelease pool drops the creator's reference
    EXPECT_FALSE(*destroyed) << "a target that nothing else holds must not dangle";
    // Runs the handler on a target that the layer alone keeps alive.
    harness().tap({320, 480});
    layer->removeFromParent();
    // The flag is read only after a frame, so that references still waiting in the autorelease
    // pool are dropped too.
    harness().frame();
    EXPECT_TRUE(*destroyed);
}

TEST_F(SwallowLayer, ADialogThatIsItsOwnLayersTargetIsFreedWhenItCloses) {
    auto destroyed = std::make_shared<bool>(false);
    Witness* dialog = Witness::create(destroyed);
    m_scene->addChild(dialog, 20);
    CSwallowTouchLayer* layer = addLayer(150, dialog);
    // This closes a ring: the dialog owns the layer as its child, and the layer holds the dialog
    // as its target. Unless the layer gives up that hold on leaving the stage, neither would ever
    // be freed. The handler also removes the layer's own parent while the layer is still handling
    // the tap.
    layer->setSelectorAndTarget(dialog, callfuncN_selector(Witness::closeOnTap), dialog);
    harness().tap({320, 480});
    // Read before the next frame, since the dialog is expected to be destroyed by the end of it.
    EXPECT_EQ(dialog->taps, 1);
    harness().frame();
    EXPECT_TRUE(*destroyed) << "the handler's hold on its own ancestor ends when the layer leaves the stage";
    harness().tap({320, 480});
    // The count of 1 comes from the second tap alone, so the tap that closed the dialog was
    // swallowed.
    EXPECT_EQ(m_below->touches, 1) << "closed: touches reach the screen again";
}

TEST_F(SwallowLayer, ATapUnderTheSuccessPopupSilencesEffectsWithoutAHandler) {
    addLayer(128);
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->playEffect("sound/succeed_star2.mp3");
    harness().tap({320, 480});
    EXPECT_EQ(audio->liveEffects().size(), 1u) << "no popup, no silence";
    Node* popup = Node::create();
    // The popup is found by this name. The first tap, made before such a node existed, left the
    // effect playing.
    popup->setName("success");
    m_scene->addChild(popup);
    harness().tap({320, 480});
    EXPECT_TRUE(audio->liveEffects().empty());
}

TEST_F(SwallowLayer, ATouchEndClosesTheNameTipsOfTheTouchedGameLayer) {
    CConfig* config = CConfig::GetInstance();
    Node* game = Node::create();
    m_scene->addChild(game);
    for (const char* name : {"unlockname", "unlocknametips"}) {
        Node* tip = Node::create();
        tip->setName(name);
        game->addChild(tip);
    }
    // The tips are looked up under this node, so it must be set before the tap that should close
    // them.
    config->m_pTouchGameLayer = game;
    addLayer(0);
    harness().tap({320, 480});
    EXPECT_EQ(game->getChildrenCount(), 2u) << "no tip is pending";

    // With both flags set a single tap removes both tips, yet only the first flag goes back to
    // false.
    config->m_bNameTipPending = true;
    config->m_bNameTipsPending = true;
    harness().tap({320, 480});
    EXPECT_EQ(game->getChildByName("unlockname"), nullptr);
    EXPECT_EQ(game->getChildByName("unlocknametips"), nullptr);
    EXPECT_FALSE(config->m_bNameTipPending);
    EXPECT_TRUE(config->m_bNameTipsPending) << "this flag is never cleared by a tap";
    // CConfig is a singleton, so the pointer is reset before the scene that holds the node goes
    // away.
    config->m_pTouchGameLayer = nullptr;
}

}  // namespace
