/*
 * These tests run the scene graph, the view and the director through their public calls and
 * compare what can be observed: child order, transforms, opacity, recorded life events and draw
 * commands. Most of them start a Harness, build nodes with create(), change them and then step
 * time with frame() or advance(). A node from create() is kept for the time being without an
 * owner, and a frame drops that hold, so a test that looks at a node later gives it a parent or
 * retains it first. Probes write their enter, exit and destruction into a LifeLog, which must
 * therefore be declared before the harness. Several tests compare the engine with a second answer
 * worked out apart from it, such as a fresh node or a plain list model.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/ref_ptr.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "engine/scene/view.h"
#include "tests/engine/core/probe.h"
#include "tests/support/harness.h"

using namespace engine;
using testing_support::Harness;
using testing_support::LifeLog;
using testing_support::ProbeNode;
using testing_support::ProbeScene;

namespace {

// Gives the names in the order of getChildren(), so one vector comparison checks the whole draw
// order and a failure prints both sequences.
std::vector<std::string> childNames(const Node* node) {
    std::vector<std::string> names;
    for (Node* c : node->getChildren()) names.push_back(c->getName());
    return names;
}

// The node comes back without an owner: add it to a parent or retain it before the next frame.
// Name and tag are set before it gets a parent, so look-ups find it as soon as it is added.
Node* named(const std::string& name, int tag = kInvalidTag) {
    Node* n = Node::create();
    n->setName(name);
    n->setTag(tag);
    return n;
}

TEST(Node, ChildrenKeepDrawOrderByZThenArrivalAndLookUpByTagAndName) {
    Harness h;
    Node* root = Node::create();
    // The z values are 1, -1, 1 and 0 in order of arrival, which sorts to b, d, a, c; a stays
    // ahead of c because it came first among the two at z 1.
    root->addChild(named("a"), 1);
    root->addChild(named("b", 5), -1);
    root->addChild(named("c"), 1);
    root->addChild(named("d"), 0);
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"b", "d", "a", "c"}));
    root->getChildByName("a")->setLocalZOrder(1);  // a new arrival among equals goes last
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"b", "d", "c", "a"}));
    EXPECT_EQ(root->getChildByTag(5)->getName(), "b");
    EXPECT_EQ(root->getChildByName("zz"), nullptr);
    root->removeChildByTag(5);
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"d", "c", "a"}));

    // The draw walk: negative z before the parent, the rest after.
    Scene* scene = Scene::create();
    scene->addChild(root);
    Renderer r;
    r.beginFrame();
    // The layer is the one child here that draws anything, so the frame must hold exactly one draw
    // call. At z -3 it comes before the root itself in the walk.
    root->addChild(LayerColor::create(Color4B::RED), -3);
    scene->visit(r, AffineTransform::IDENTITY);
    r.endFrame();
    // Asserted, not just expected, because the next line reads the first command and would index
    // an empty list.
    ASSERT_EQ(r.drawCalls(), 1u);
    // Order numbers are handed out along the walk, so a child drawn behind its parent has the
    // smaller one.
    EXPECT_LT(r.commands()[0].order, root->getTraversalOrder());
}

TEST(Node, ReparentingARetainedNodeKeepsItAlive) {
    LifeLog life;  // outlives the harness, whose teardown destroys the probes
    Harness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    Node* first = Node::create();
    Node* second = Node::create();
    scene->addChild(first);
    scene->addChild(second);
    auto* p = ProbeNode::make(life, "p");
    first->addChild(p);
    // This reference carries the node over the gap between its two parents. It may be given back
    // only after the second parent has taken its own.
    p->retain();
    p->removeFromParentAndCleanup(false);
    second->addChild(p);
    p->release();
    // The frame drops the hold left from creation, so from here the second parent alone keeps the
    // probe alive.
    h.frame();
    EXPECT_FALSE(life.has("p:destroyed"));
    EXPECT_EQ(p->getParent(), second);
    second->addChild(p);  // already has a parent: refused
    EXPECT_EQ(second->getChildrenCount(), 1u);
    EXPECT_TRUE(h.log().contains("already has a parent"));
}

TEST(Node, TransformsConvertBetweenSpacesWithRotationScaleAndMirroring) {
    Harness h;
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(20, 10));
    // The anchor is the middle of a 20 by 10 box, local (10, 5), and this is the point that
    // setPosition places in the parent.
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 10);
    child->setRotation(90);  // clockwise
    parent->addChild(child);

    // The child's centre is its position; its local +x points down in the parent.
    Vec2 centre = child->convertToWorldSpace(Vec2(10, 5));
    // The centre sits at (10, 10) in the parent, which doubles it and adds its own position: 100 +
    // 2 * 10 = 120 and 50 + 2 * 10 = 70.
    EXPECT_NEAR(centre.x, 120, 1e-4);
    EXPECT_NEAR(centre.y, 70, 1e-4);
    Vec2 right = child->convertToWorldSpace(Vec2(20, 5));
    // Local (20, 5) is 10 to the right of the anchor. A clockwise quarter turn makes that 10
    // downwards, so the point is (10, 0) in the parent and (100 + 20, 50 + 0) in the world.
    EXPECT_NEAR(right.x, 120, 1e-4);
    EXPECT_NEAR(right.y, 50, 1e-4);
    Vec2 back = child->convertToNodeSpace(right);
    EXPECT_NEAR(back.x, 20, 1e-4);
    EXPECT_NEAR(back.y, 5, 1e-4);
    // The AR variant measures from the anchor instead of the lower left corner, so the centre
    // comes out as zero.
    EXPECT_NEAR(child->convertToNodeSpaceAR(centre).x, 0, 1e-4);

    // The box is given in the parent's space: the quarter turn swaps 20 by 10 into 10 by 20, and
    // the parent's scale of 2 plays no part.
    Rect box = child->getBoundingBox();
    EXPECT_NEAR(box.size.width, 10, 1e-4);
    EXPECT_NEAR(box.size.height, 20, 1e-4);

    // A negative x scale mirrors about the anchor.
    Node* mirrored = Node::create();
    mirrored->setContentSize(Size(40, 10));
    mirrored->setAnchorPoint(Vec2(0, 0));
    mirrored->setScaleX(-1);
    // With the anchor at x 0 the mirrored box spans -40 to 0, so the former right edge becomes the
    // smallest x.
    EXPECT_NEAR(mirrored->convertToWorldSpace(Vec2(40, 0)).x, -40, 1e-4);
    EXPECT_NEAR(mirrored->getBoundingBox().getMinX(), -40, 1e-4);

    // Rotation skew turns one axis only: X turns the y axis.
    Node* skewed = Node::create();
    skewed->setRotationSkewX(90);
    // The x axis stays where it was, while (0, 1) is turned clockwise onto (1, 0).
    EXPECT_NEAR(skewed->convertToWorldSpace(Vec2(1, 0)).x, 1, 1e-4);
    EXPECT_NEAR(skewed->convertToWorldSpace(Vec2(0, 1)).x, 1, 1e-4);
    EXPECT_NEAR(skewed->convertToWorldSpace(Vec2(0, 1)).y, 0, 1e-4);

    // Layers and scenes are placed by their corner whatever the anchor.
    Layer* layer = Layer::create();
    layer->setPosition(5, 5);
    // The local origin lands on the position itself, with no anchor offset taken off.
    EXPECT_NEAR(layer->convertToWorldSpace(Vec2()).x, 5, 1e-4);
}

// Transforms asked for, then the node, its parent or its place changed: every answer is that of a
// node built with the new values from the start.
TEST(Node, TransformsFollowEveryChangeOfTheNodeAndItsAncestors) {
    Harness h;
    // One way of changing a transform. The callback gets the node, its present parent and a second
    // parent it can move to; the text labels a failure.
    struct Change {
        const char* what;
        std::function<void(Node& node, Node& parent, Node& other)> apply;
    };
    const Change changes[] = {
        {"rotation", [](Node& n, Node&, Node&) { n.setRotation(30); }},
        {"rotation back to zero", [](Node& n, Node&, Node&) { n.setRotation(30), n.setRotation(0); }},
        {"rotation skew", [](Node& n, Node&, Node&) { n.setRotationSkewX(20), n.setRotationSkewY(-50); }},
        {"skew", [](Node& n, Node&, Node&) { n.setSkewX(10), n.setSkewY(25); }},
        {"scale and anchor",
         [](Node& n, Node&, Node&) { n.setScale(1.5f, -2), n.setAnchorPoint(Vec2(1, 0)); }},
        {"one axis's scale", [](Node& n, Node&, Node&) { n.setScaleY(3); }},
        {"content size", [](Node& n, Node&, Node&) { n.setContentSize(Size(60, 4)); }},
        {"anchor ignored", [](Node& n, Node&, Node&) { n.setIgnoreAnchorPointForPosition(true); }},
        {"a pose from the attachment",
         [](Node& n, Node&, Node&) { n.setPositionAndRotationFromAttachment(Vec2(-5, 8), 33); }},
        {"the parent turns", [](Node&, Node& p, Node&) { p.setRotation(-75); }},
        {"the parent moves", [](Node&, Node& p, Node&) { p.setPosition(-30, 12); }},
        {"moved to another parent",
         [](Node& n, Node& p, Node& o) {
             // Held by hand while neither parent owns it, and released once the new parent does.
             n.retain();
             p.removeChild(&n, false);
             o.addChild(&n);
             n.release();
         }},
    };
    // The three nodes are built anew for each change, so no row starts from what an earlier one
    // left behind.
    for (const Change& change : changes) {
        // Placed and turned unlike the first parent, so that a world transform kept from before
        // the move would give visibly different points.
        Node* other = Node::create();
        other->setPosition(400, 300);
        other->setRotation(45);
        Node* parent = Node::create();
        parent->setPosition(100, 50);
        parent->setRotation(10);
        Node* node = Node::create();
        node->setContentSize(Size(20, 10));
        node->setPosition(10, 10);
        node->setRotation(90);
        parent->addChild(node);
        (void)node->getNodeToWorldTransform();
        (void)node->convertToNodeSpace(Vec2(1, 2));
        // By now the transform has been asked for in both directions, so anything the node keeps
        // from it was made with the old values. The stamp marks that moment.
        const std::uint64_t before = Node::currentTransformStamp();

        change.apply(*node, *parent, *other);
        // This must hold even for the rows that touch just the parent, so the node's stamp has to
        // take its ancestors into account.
        EXPECT_GT(node->worldTransformStamp(), before) << change.what;
        // The same values on fresh nodes.
        Node* freshParent = Node::create();
        // Read after the change: it is the second parent in the row that moves the node and the
        // first one otherwise. Position and rotation are enough to copy, since no row sets
        // anything else on a parent.
        const Node* holder = node->getParent();
        freshParent->setPosition(holder->getPosition());
        freshParent->setRotation(holder->getRotation());
        Node* fresh = Node::create();
        fresh->setIgnoreAnchorPointForPosition(node->isIgnoreAnchorPointForPosition());
        fresh->setContentSize(node->getContentSize());
        fresh->setAnchorPoint(node->getAnchorPoint());
        fresh->setPosition(node->getPosition());
        // Rotation is copied one axis at a time because the rotation skew row leaves the two at 20
        // and -50, which a single angle cannot express.
        fresh->setRotationSkewX(node->getRotationSkewX());
        fresh->setRotationSkewY(node->getRotationSkewY());
        fresh->setSkewX(node->getSkewX());
        fresh->setSkewY(node->getSkewY());
        fresh->setScaleX(node->getScaleX());
        fresh->setScaleY(node->getScaleY());
        freshParent->addChild(fresh);

        // These three points do not lie on one line, so agreement on them fixes the whole affine
        // transform, not just where the origin goes.
        for (const Vec2& p : {Vec2(0, 0), Vec2(20, 10), Vec2(-7, 3)}) {
            const Vec2 got = node->convertToWorldSpace(p), want = fresh->convertToWorldSpace(p);
            EXPECT_FLOAT_EQ(got.x, want.x) << change.what;
            EXPECT_FLOAT_EQ(got.y, want.y) << change.what;
            // Both nodes convert the same world point back, so a difference can come only from the
            // inverse transforms and not from the rounding of their inputs.
            const Vec2 back = node->convertToNodeSpace(want), wantBack = fresh->convertToNodeSpace(want);
            EXPECT_FLOAT_EQ(back.x, wantBack.x) << change.what;
            EXPECT_FLOAT_EQ(back.y, wantBack.y) << change.what;
        }
    }
}

// What leaves a world transform as it was leaves its stamp too, so that those who keep what they
// derived from it (the physics world's static bodies) keep it.
TEST(Node, AWorldTransformStampStaysWhileNothingOfTheTransformChanges) {
    Harness h;
    Node* parent = Node::create();
    Node* node = Node::create();
    Node* sibling = Node::create();
    parent->addChild(node);
    parent->addChild(sibling);
    node->setPosition(3, 4);
    // Taken after the position was set but before the transform is first asked for: working the
    // result out must not count as a change either.
    const std::uint64_t before = Node::currentTransformStamp();
    (void)node->getNodeToWorldTransform();
    (void)node->convertToNodeSpace(Vec2(1, 1));
    node->setLocalZOrder(5);
    node->setVisible(false);
    node->setOpacity(10);
    // A sibling's move and removal, like a new child below the node, lie outside the node's chain
    // of ancestors and must leave its stamp alone.
    sibling->setPosition(50, 50);
    sibling->removeFromParent();
    node->addChild(Node::create());
    // Not above the mark, rather than equal to it, because the node's last real change may carry
    // an earlier stamp.
    EXPECT_LE(node->worldTransformStamp(), before);
}

// A change of z puts the child just behind the last other sibling of its new z, the others keep
// their order, whichever way it moves.
TEST(Node, ZChangesMoveOneChildBehindItsNewEquals) {
    Harness h;
    // One child, the z it is given and the full order expected afterwards.
    struct Case {
        const char* child;
        int z;
        std::vector<std::string> order;
    };
    // Start: a0 b0 c1 d1 e2 (letter, z).
    const Case cases[] = {
        {"a", 0, {"b", "a", "c", "d", "e"}},  {"b", 0, {"a", "b", "c", "d", "e"}},
        {"a", 1, {"b", "c", "d", "a", "e"}},  {"e", 1, {"a", "b", "c", "d", "e"}},
        {"e", -1, {"e", "a", "b", "c", "d"}}, {"c", 5, {"a", "b", "d", "e", "c"}},
        {"d", 0, {"a", "b", "d", "c", "e"}},  {"c", 2, {"a", "b", "d", "e", "c"}},
    };
    for (const Case& c : cases) {
        Node* root = Node::create();
        root->addChild(named("a"), 0);
        root->addChild(named("b"), 0);
        root->addChild(named("c"), 1);
        root->addChild(named("d"), 1);
        root->addChild(named("e"), 2);
        root->getChildByName(c.child)->setLocalZOrder(c.z);
        EXPECT_EQ(childNames(root), c.order) << c.child << " to " << c.z;
        EXPECT_EQ(root->getChildByName(c.child)->getLocalZOrder(), c.z);
    }
}

// Long runs of z changes, removals and re-additions among many siblings of few z values keep the
// order that taking each changed child out and adding it again would give.
TEST(Node, ManyZChangesKeepTheOrderOfRemovingAndAddingAgain) {
    Harness h;
    Node* root = Node::create();
    // These references keep a node alive while it is out of the tree, so that a later step can add
    // it again.
    std::vector<RefPtr<Node>> nodes;
    std::vector<std::pair<std::string, int>> model;  // (name, z) in draw order
    // Skips the entries whose z is not greater and inserts there. With z values 0, 1, 1, 2 a new 1
    // goes in at index 3, behind its equals.
    const auto addToModel = [&](const std::string& name, int z) {
        auto at = model.begin();
        while (at != model.end() && at->second <= z) ++at;
        model.insert(at, {name, z});
    };
    // The name must be in the model, as erasing the end iterator is undefined. The loop keeps to
    // this by calling it just for nodes that had a parent.
    const auto removeFromModel = [&](const std::string& name) {
        model.erase(
            std::find_if(model.begin(), model.end(), [&](const auto& entry) { return entry.first == name; }));
    };
    // Gives six nodes to each z from 0 to 3, so that ties are plentiful.
    for (int i = 0; i < 24; ++i) {
        nodes.emplace_back(named("n" + std::to_string(i)));
        root->addChild(nodes.back().get(), i % 4);
        addToModel(nodes.back()->getName(), i % 4);
    }
    // A fixed seed and unsigned arithmetic, which wraps without error, repeat the same steps in
    // each run, so a failing step number can be reached again.
    unsigned seed = 7;
    // The comma steps the seed first and then returns a value from 0 to 999 taken from its upper
    // bits.
    const auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) % 1000; };
    for (int step = 0; step < 400; ++step) {
        Node* node = nodes[next() % nodes.size()].get();
        // The range is -1 to 3, so it includes a z that no node starts with.
        const int z = static_cast<int>(next() % 5) - 1;
        // Seventh steps take an attached node out. It stays out until it is picked again, when the
        // next branch adds it back with a new z.
        if (step % 7 == 0 && node->getParent()) {
            root->removeChild(node, false);
            removeFromModel(node->getName());
        } else if (!node->getParent()) {
            root->addChild(node, z);
            addToModel(node->getName(), z);
        } else {
            // The engine changes z in place while the model removes and adds, and the two must end
            // in the same order, also when z is the value the node already had.
            node->setLocalZOrder(z);
            removeFromModel(node->getName());
            addToModel(node->getName(), z);
        }
        std::vector<std::string> expected;
        for (const auto& entry : model) expected.push_back(entry.first);
        // Stops at the first difference, since later steps would only build on an order that is
        // already wrong.
        ASSERT_EQ(childNames(root), expected) << "after step " << step;
    }
}

TEST(Node, OpacityAndColourCascadeAndVisibilityThroughAncestors) {
    Harness h;
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    // The two opacities multiply as fractions of 255: 128 * 128 / 255 is about 64. Colours do the
    // same for each channel, so only red, full in both, is left below.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setColor(Color3B(255, 0, 255));
    child->setColor(Color3B(255, 255, 0));
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 0));
    parent->setVisible(false);
    // The node's own flag is untouched by its parent; only the query through the tree sees the
    // hidden ancestor.
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(child->isVisibleInTree());
}

TEST(Node, AColourLayerDimsWhatIsBelowItButNotTheDialogOnIt) {
    Harness h;
    Node* screen = Node::create();
    screen->setOpacity(128);
    screen->setColor(Color3B(255, 0, 255));
    LayerColor* backdrop = LayerColor::create(Color4B(0, 0, 0, 128));
    screen->addChild(backdrop);
    Node* dialog = Node::create();
    backdrop->addChild(dialog);
    // Two levels below the layer, so the screen's values have to travel through the dialog as
    // well.
    Node* star = Node::create();
    dialog->addChild(star);
    EXPECT_EQ(backdrop->getDisplayedOpacity(), 64) << "the fill still takes its parent's";
    EXPECT_EQ(backdrop->getDisplayedColor(), Color3B::BLACK);
    // Had the layer passed on its own fill, the star would show opacity 64 and black instead.
    EXPECT_EQ(star->getDisplayedOpacity(), 128) << "what the screen passes on, not the fill's";
    EXPECT_EQ(star->getDisplayedColor(), Color3B(255, 0, 255));
}

TEST(Node, EnterAndExitFollowTheRunningScene) {
    LifeLog life;  // outlives the harness, whose teardown destroys the probes
    Harness h;
    auto* scene = ProbeScene::make(life, "s");
    auto* child = ProbeNode::make(life, "c");
    scene->addChild(child);
    h.runScene(scene);
    // Children come before their parent in both phases, and no node is told that entering is done
    // until the whole tree has entered.
    EXPECT_EQ(life.events, (std::vector<std::string>{"c:enter", "s:enter", "c:enterDone", "s:enterDone"}));
    auto* late = ProbeNode::make(life, "late");
    // Adding to a running parent enters the node within the call, both phases included, with no
    // frame in between.
    child->addChild(late);
    EXPECT_TRUE(late->isRunning());
    EXPECT_TRUE(life.has("late:enterDone"));
    child->removeFromParent();
    EXPECT_FALSE(late->isRunning());
    EXPECT_TRUE(life.has("late:exit"));
    // The removed branch is still held from its creation; the frame lets go of it, and the probes
    // are destroyed.
    h.frame();
    EXPECT_TRUE(life.has("late:destroyed"));
}

TEST(Node, AnExitWatchRunsOnceWhenTheNodeLeavesTheStageOrIsDestroyedUnlessTakenBack) {
    Harness h;
    // Declared after the harness and so destroyed before it: a watch that writes here must have
    // run or been taken back by the end of the test, as all of them are.
    std::vector<std::string> calls;
    auto* scene = Scene::create();
    h.runScene(scene);

    // Leaving the stage, with its parent or alone; the node's children are not changed by a watch.
    RefPtr<Node> parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    child->watchExit([&] { calls.push_back("child"); });
    parent->watchExit([&] { calls.push_back("parent"); });
    // The returned handle is what unwatchExit takes, and it removes this one watch while the other
    // on the same node stays.
    const int taken = parent->watchExit([&] { calls.push_back("taken back"); });
    parent->unwatchExit(taken);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    parent->removeFromParent();
    EXPECT_EQ(calls, (std::vector<std::string>{"child", "parent"}));
    // Entering and leaving a second time shows that the watches were used up by the first exit.
    scene->addChild(parent);
    parent->removeFromParent();
    EXPECT_EQ(calls.size(), 2u) << "once only";

    // Destroyed without having entered.
    calls.clear();
    Node* never = Node::create();
    // The reference keeps the node through the frame, so its destruction, and with it the watch,
    // happens exactly at the release below.
    never->retain();
    never->watchExit([&] { calls.push_back("destroyed"); });
    h.frame();
    EXPECT_TRUE(calls.empty());
    never->release();
    EXPECT_EQ(calls, (std::vector<std::string>{"destroyed"}));

    // A watch that takes back another one that has not run yet.
    calls.clear();
    Node* node = Node::create();
    scene->addChild(node);
    // Declared ahead of the first callback, which captures it by reference and so reads the handle
    // assigned further down, not this zero.
    int second = 0;
    node->watchExit([&] {
        calls.push_back("first");
        node->unwatchExit(second);
    });
    second = node->watchExit([&] { calls.push_back("second"); });
    node->removeFromParent();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

// What runs when a child leaves (its exit, an exit watch) may take the child's own parent off the
// stage, and with it the last reference to the parent; the removal under way finishes unharmed.
TEST(Node, AChildLeavingMayTakeItsParentAwayWithIt) {
    // One way of removing the child, each of which must survive the loss of the parent in the
    // middle.
    struct Case {
        const char* name;
        std::function<void(Node* parent, Node* child)> remove;
    };
    const std::vector<Case> cases = {
        {"the child removed", [](Node*, Node* child) { child->removeFromParent(); }},
        {"the child removed without clean-up",
         [](Node*, Node* child) { child->removeFromParentAndCleanup(false); }},
        {"every child removed", [](Node* parent, Node*) { parent->removeAllChildren(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LifeLog life;
        Harness h;
        auto* scene = Scene::create();
        h.runScene(scene);
        auto* parent = ProbeNode::make(life, "parent");
        auto* child = ProbeNode::make(life, "child");
        parent->addChild(child);
        // A second child gives removeAllChildren something still to deal with after the first
        // one's watch has taken the parent away.
        parent->addChild(Node::create());
        scene->addChild(parent);
        h.frame();  // only the scene holds the parent now
        // Keeps the child readable after the parent, its other owner, is gone.
        child->retain();
        // The raw pointer is good here because the watch runs while the parent is still in the
        // removal. An owning pointer would keep the parent alive and defeat the test.
        child->watchExit([parent] { parent->removeFromParent(); });
        c.remove(parent, child);
        // No frame runs before this check: the parent has to go within the removal call itself.
        EXPECT_TRUE(life.has("parent:destroyed"));
        EXPECT_EQ(child->getParent(), nullptr);
        EXPECT_EQ(scene->getChildrenCount(), 0u);
        child->release();
    }
}

// A node that runs a call-back of the test when it enters.
struct EnterHook : Node {
    static EnterHook* create(std::function<void()> entered) {
        auto* node = createWithInit(new EnterHook());
        // Stored only after initialisation, so until then the callback is empty, which onEnter
        // allows for.
        node->entered = std::move(entered);
        return node;
    }
    void onEnter() override {
        // The base step goes first, so the callback meets a node that has already entered when it
        // pulls the parent off the stage.
        Node::onEnter();
        if (entered) entered();
    }
    std::function<void()> entered;
};

// What runs when a node enters may take its new parent off the stage, and with it the parent's last
// reference; the addition under way finishes unharmed.
TEST(Node, ANodeEnteringMayTakeItsNewParentAway) {
    LifeLog life;
    Harness h;
    auto* scene = Scene::create();
    h.runScene(scene);
    auto* parent = ProbeNode::make(life, "parent");
    scene->addChild(parent);
    h.frame();  // only the scene holds the parent now
    // Held by the test, since the parent that takes it in is destroyed before addChild returns.
    RefPtr<Node> child = EnterHook::create([parent] { parent->removeFromParent(); });
    parent->addChild(child);
    EXPECT_TRUE(life.has("parent:destroyed"));
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_FALSE(child->isRunning());

    // Taken away while its children enter, a node stops entering them: those after the one that took
    // it away stay off the stage with it (their timers, actions and touches wait).
    RefPtr<Node> root = Node::create();
    // The callback captures a plain pointer because root owns the child that owns the callback; an
    // owning capture would close a circle of references and none of them would be freed.
    Node* rootNode = root.get();
    root->addChild(EnterHook::create([rootNode] { rootNode->removeFromParent(); }));
    Node* later = Node::create();
    root->addChild(later);
    // Both children have the same z, so the hook, added first, enters first and takes root away
    // before the turn of the later one.
    scene->addChild(root);
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_FALSE(root->isRunning());
    EXPECT_FALSE(later->isRunning());
}

TEST(View, DesignResolutionPolicies) {
    Harness h;
    // A frame size and policy, with the visible area and its origin expected in design units for a
    // 640 by 960 design. NO_BORDER takes the larger of the two scales: for 720 by 960 that is 720
    // / 640 = 1.125, so 960 / 1.125 = 853.33 units of height are seen and (960 - 853.33) / 2 =
    // 53.33 are cut off at the bottom.
    struct Case {
        Size frame;
        ResolutionPolicy policy;
        Size visible;
        Vec2 origin;
    } cases[] = {
        {{600, 900}, ResolutionPolicy::NO_BORDER, {640, 960}, {0, 0}},
        {{720, 960}, ResolutionPolicy::NO_BORDER, {640, 853.3333f}, {0, 53.3333f}},  // wider than 2:3
        {{540, 960}, ResolutionPolicy::NO_BORDER, {540, 960}, {50, 0}},              // narrower
        {{720, 960}, ResolutionPolicy::SHOW_ALL, {640, 960}, {0, 0}},
        {{720, 960}, ResolutionPolicy::EXACT_FIT, {640, 960}, {0, 0}},
    };
    for (const Case& c : cases) {
        GLView* view = GLView::createWithRect("v", Rect(0, 0, c.frame.width, c.frame.height));
        view->setDesignResolutionSize(640, 960, c.policy);
        EXPECT_NEAR(view->getVisibleSize().width, c.visible.width, 1e-3);
        EXPECT_NEAR(view->getVisibleSize().height, c.visible.height, 1e-3);
        EXPECT_NEAR(view->getVisibleOrigin().x, c.origin.x, 1e-3);
        EXPECT_NEAR(view->getVisibleOrigin().y, c.origin.y, 1e-3);
        // The frame's top-left pixel is the visible area's top-left corner.
        Vec2 topLeft = view->frameToDesign(Vec2(0, 0));
        // Frame y grows downwards and design y upwards, hence origin plus height. SHOW_ALL is left
        // out because its scale of 1 leaves 80 of the 720 pixels unused, and the frame's corner
        // lies outside the design.
        if (c.policy == ResolutionPolicy::NO_BORDER) {
            EXPECT_NEAR(topLeft.x, c.origin.x, 1e-3);
            EXPECT_NEAR(topLeft.y, c.origin.y + c.visible.height, 1e-3);
        }
        // Going to the frame and back must return the same point under each policy, whatever its
        // scale and offset.
        Vec2 round = view->frameToDesign(view->designToFrame(Vec2(123, 456)));
        EXPECT_NEAR(round.x, 123, 1e-3);
        EXPECT_NEAR(round.y, 456, 1e-3);
    }
}

TEST(Director, ReplacingASceneExitsCleansAndReleasesTheOldOneAtTheNextFrame) {
    LifeLog life;  // outlives the harness, whose teardown destroys the probes
    Harness h;
    h.runScene(ProbeScene::make(life, "a"));
    auto* b = ProbeScene::make(life, "b");
    Director::getInstance()->replaceScene(b);
    // The call only notes the new scene; the old one keeps running until the next frame makes the
    // change.
    EXPECT_FALSE(life.has("a:exit"));
    h.frame();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), b);
    EXPECT_TRUE(life.has("a:exit"));
    EXPECT_TRUE(life.has("a:destroyed"));
    EXPECT_TRUE(life.has("b:enterDone"));
}

TEST(Director, CrossFadeEntersTheIncomingSceneAtItsStartAndReleasesTheOutgoingAtItsEnd) {
    LifeLog life;  // outlives the harness, whose teardown destroys the probes
    Harness h;
    h.runScene(ProbeScene::make(life, "a"));
    // Drops the first scene's own entry, so the exact lists below hold just what the transition
    // causes.
    life.events.clear();
    auto* b = ProbeScene::make(life, "b");
    auto* fade = TransitionCrossFade::create(0.4f, b);
    Director::getInstance()->replaceScene(fade);
    h.frame();
    // The transition is itself the running scene for its duration, with the incoming one entered
    // but not yet told that it is done.
    EXPECT_EQ(Director::getInstance()->getRunningScene(), fade);
    EXPECT_EQ(life.events, (std::vector<std::string>{"b:enter"}));
    // Input is switched off while two scenes are on show, and must be on again at the end.
    EXPECT_FALSE(Director::getInstance()->getEventDispatcher()->isEnabled());
    h.advance(0.2f);
    EXPECT_FALSE(life.has("a:exit"));
    // Half of the 0.4 seconds has gone by, so the opacity should be near half of 255; 100 leaves
    // room for the frame steps.
    EXPECT_GT(fade->getIncomingOpacity(), 100);
    h.advance(0.2f);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), b);
    // The old scene exits and is destroyed before the new one hears that its entry is done.
    EXPECT_EQ(life.events, (std::vector<std::string>{"b:enter", "a:exit", "a:destroyed", "b:enterDone"}));
    EXPECT_TRUE(Director::getInstance()->getEventDispatcher()->isEnabled());
}

TEST(Director, FadeThroughAColourShowsTheOutgoingSceneThenTheIncoming) {
    LifeLog life;  // outlives the harness, whose teardown destroys the probes
    Harness h;
    h.runScene(ProbeScene::make(life, "a"));
    Scene* a = Director::getInstance()->getRunningScene();
    auto* b = ProbeScene::make(life, "b");
    b->addChild(LayerColor::create(Color4B::BLUE));
    a->addChild(LayerColor::create(Color4B::RED));
    auto* fade = TransitionFade::create(1, b, Color3B::WHITE);
    Director::getInstance()->replaceScene(fade);
    h.advance(0.25f);
    // The first command is the lowest thing drawn, and its node's parent tells which of the two
    // scenes is showing.
    EXPECT_EQ(Director::getInstance()->getRenderer()->commands().front().node->getParent(), a);
    // The colour covers fully at half time, so a quarter of the way through it is at about half of
    // 255.
    EXPECT_NEAR(fade->getColorOpacity(), 128, 10);
    // At 0.75 of 1 second the middle is past and the incoming scene shows; the last advance goes
    // to 1.05, beyond the end.
    h.advance(0.5f);
    EXPECT_EQ(Director::getInstance()->getRenderer()->commands().front().node->getParent(), b);
    h.advance(0.3f);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), b);
}

TEST(Director, AReplacementAskedByTheIncomingSceneInTheTransitionsLastFrameStands) {
    // A timer runs after the transition's own update in the frame, an action before it.
    for (bool byAction : {false, true}) {
        LifeLog life;
        Harness h(testing_support::HarnessOptions{{640, 960}, {640, 960}, 0.25f});
        h.runScene(ProbeScene::make(life, "a"));
        auto* b = ProbeScene::make(life, "b");
        // Nothing else owns this scene before it is asked for. The callback copies the pointer and
        // so holds a reference as well.
        RefPtr<Scene> c(ProbeScene::make(life, "c"));
        auto leave = [c] { Director::getInstance()->replaceScene(c); };
        if (byAction)
            b->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create(leave)));
        else
            b->scheduleOnce([leave](float) { leave(); }, 0.5f, "leave");
        Director::getInstance()->replaceScene(TransitionFade::create(0.5f, b));
        h.advance(0.75f);
        // The transition's own hand-over to the incoming scene must not overwrite the request made
        // in the same frame.
        EXPECT_EQ(Director::getInstance()->getRunningScene(), c.get()) << byAction;
        // The incoming scene was already on stage, so being replaced at once still has to take it
        // through its exit and destruction.
        EXPECT_TRUE(life.has("b:exit")) << byAction;
        EXPECT_TRUE(life.has("b:destroyed")) << byAction;
        EXPECT_TRUE(life.has("c:enterDone")) << byAction;
    }
}

TEST(Director, ATransitionReplacedMidwayLetsBothScenesGo) {
    LifeLog life;  // outlives the harness, whose teardown destroys the probes
    Harness h;
    h.runScene(ProbeScene::make(life, "a"));
    Director::getInstance()->replaceScene(TransitionCrossFade::create(1, ProbeScene::make(life, "b")));
    // Only 0.3 of the 1 second has passed, so the transition still holds both scenes when it is
    // replaced, and it must let go of each of them.
    h.advance(0.3f);
    auto* c = ProbeScene::make(life, "c");
    Director::getInstance()->replaceScene(c);
    h.frame();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), c);
    EXPECT_TRUE(life.has("a:destroyed"));
    EXPECT_TRUE(life.has("b:exit"));
    EXPECT_TRUE(life.has("b:destroyed"));
}

}  // namespace
