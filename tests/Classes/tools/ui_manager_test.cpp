// CUIManager: the stack of dialog layers, the loading layer and the image worker.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "CBaseLayer.h"
#include "CUIManager.h"
#include "engine/scene/scene.h"
#include "tests/Classes/game_fixture.h"

namespace {

// A dialog layer that says when it is gone.
class Dialog : public CBaseLayer {
  public:
    // The flag is shared, so a test that keeps its own pointer can still read it after the dialog
    // is deleted.
    static Dialog* create(const std::string& name, int classIndex,
                          std::shared_ptr<bool> destroyed = nullptr) {
        auto* dialog = engine::createWithInit(new Dialog());
        dialog->setName(name);
        dialog->setClassIndex(classIndex);
        dialog->m_destroyed = std::move(destroyed);
        return dialog;
    }
    ~Dialog() override {
        // The flag is null for dialogs whose end no test watches.
        if (m_destroyed) *m_destroyed = true;
    }

  private:
    std::shared_ptr<bool> m_destroyed;
};

// The main manager: records every show and return, and the thread each ran on.
class Main : public engine::Ref {
  public:
    struct Call {
        CBaseLayer* layer;
        int classIndex;
        std::thread::id thread;
    };
    // Keeps the raw layer pointer for comparing only; the record does not hold the layer alive.
    void onShow(CBaseLayer* layer, int classIndex) {
        shown.push_back({layer, classIndex, std::this_thread::get_id()});
    }
    void onReturn(CBaseLayer* layer, int classIndex) {
        returned.push_back({layer, classIndex, std::this_thread::get_id()});
    }
    std::vector<Call> shown, returned;
};

// CUIManager is one shared instance, so each test gets a new one with a new Main wired to it, and
// drops it afterwards. Tests then add layers and read from m_main what was called, in which order
// and on which thread.
class UIManager : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Drops an instance left from before, along with its layers and handlers; the next
        // getInstance call starts afresh.
        CUIManager::destroyInstance();
        m_main = new Main();
        m_main->release();  // the fixture's RefPtr and the manager keep it
        manager()->SetMainManager(m_main);
        // The return handler comes first and the show handler second. Both have the same
        // signature, so swapping them would still compile and would mix up the two records.
        manager()->LoadUILogic(static_cast<SEL_UILayerHandler>(&Main::onReturn),
                               static_cast<SEL_UILayerHandler>(&Main::onShow));
    }
    void TearDown() override {
        CUIManager::destroyInstance();
        GameTest::TearDown();
    }
    CUIManager* manager() { return CUIManager::getInstance(); }

    engine::RefPtr<Main> m_main;
};

TEST_F(UIManager, ShowsTheFirstLayerAndThenTheSecondWithTheirClassIndexes) {
    Dialog* first = Dialog::create("first", 3);
    Dialog* second = Dialog::create("second", 4);
    manager()->AddUILayer(first);
    manager()->AddUILayer(second);
    // No frame has run since the layers were added: without an image list, AddUILayer calls the
    // show handler before it returns.
    ASSERT_EQ(m_main->shown.size(), 2u);
    EXPECT_EQ(m_main->shown[0].layer, first);
    EXPECT_EQ(m_main->shown[0].classIndex, 3);
    EXPECT_EQ(m_main->shown[1].layer, second);
    EXPECT_EQ(m_main->shown[1].classIndex, 4);
    EXPECT_EQ(manager()->GetGameMain(), m_main);
}

TEST_F(UIManager, TheLoadingLayerIsUpOnlyWhileALayerIsPrepared) {
    engine::Layer* loading = engine::Layer::create();
    manager()->setLoadingLayer(loading);
    // With an image list the show is put off until the worker has finished, and the loading layer
    // hangs on the manager meanwhile.
    manager()->AddUILayer(Dialog::create("a", 1), {"ui/a.png", "ui/b.png"});
    EXPECT_EQ(loading->getParent(), manager()) << "up while the worker runs";
    // Holds however fast the worker is, because its completion runs on this thread in a later
    // frame.
    EXPECT_TRUE(m_main->shown.empty());
    // Frames have to be run for the completion to arrive; simply waiting for the worker would not
    // show the layer.
    ASSERT_TRUE(frameUntil([&] { return !m_main->shown.empty(); }));
    EXPECT_EQ(loading->getParent(), nullptr);
    EXPECT_TRUE(manager()->getImgLoadOpen());
    EXPECT_TRUE(harness().log().contains("CUIManager::ImgLoadThread(void *data)"));
}

TEST_F(UIManager, TheImageWorkerHandsItsCompletionToTheMainThread) {
    manager()->AddUILayer(Dialog::create("a", 1), {"ui/a.png"});
    ASSERT_TRUE(frameUntil([&] { return !m_main->shown.empty(); }));
    // The test body runs on the main thread, so a handler called straight from the worker would
    // record another id.
    EXPECT_EQ(m_main->shown[0].thread, std::this_thread::get_id());
}

TEST_F(UIManager, FindsLayersByTheirNameAndByAnIndexInRange) {
    Dialog* a = Dialog::create("a", 1);
    Dialog* b = Dialog::create("b", 2);
    manager()->AddUILayer(a);
    manager()->AddUILayer(b);
    EXPECT_EQ(manager()->GetLayerByName("b"), b);
    EXPECT_EQ(manager()->GetLayerByName("a"), a);
    EXPECT_EQ(manager()->GetLayerByName("c"), nullptr);
    // Indexes count from 0 in the order of adding. With two layers listed, 2 and -1 both fall
    // outside and give null.
    EXPECT_EQ(manager()->GetLayerByID(0), a);
    EXPECT_EQ(manager()->GetLayerByID(1), b);
    EXPECT_EQ(manager()->GetLayerByID(2), nullptr);
    EXPECT_EQ(manager()->GetLayerByID(-1), nullptr);
}

TEST_F(UIManager, ListedLayersAreKeptUntilDroppedFromTheList) {
    auto destroyed = std::make_shared<bool>(false);
    // The test keeps no pointer to the dialog, only the flag, so nothing here prolongs its life.
    manager()->AddUILayer(Dialog::create("a", 1, destroyed));
    // After a full frame a reference held just for the current frame would be gone, so it is the
    // list that keeps the dialog.
    harness().frame();
    EXPECT_FALSE(*destroyed);
    // The layer goes within this call; no further frame is needed.
    manager()->DelATLayer0();
    EXPECT_TRUE(*destroyed);
    EXPECT_EQ(manager()->GetLayerCount(), 0);
    manager()->DelATLayer0();  // nothing listed: nothing happens
}

TEST_F(UIManager, ReturnsThroughTheMainManagerUnlessASceneAnimates) {
    manager()->ReturnLogic(5);
    EXPECT_TRUE(m_main->returned.empty()) << "no layer listed";
    Dialog* a = Dialog::create("a", 1);
    manager()->AddUILayer(a);
    manager()->setSceneAnimate(true);
    // A return asked for during the animation is dropped, not saved up: the later call leaves one
    // record, not two.
    manager()->ReturnLogic(5);
    EXPECT_TRUE(m_main->returned.empty());
    manager()->setSceneAnimate(false);
    manager()->ReturnLogic(5);
    ASSERT_EQ(m_main->returned.size(), 1u);
    EXPECT_EQ(m_main->returned[0].layer, a);
    // The handler gets the index passed to ReturnLogic, 5, and not the layer's own class index, 1.
    EXPECT_EQ(m_main->returned[0].classIndex, 5);
    EXPECT_TRUE(harness().log().contains("CUIManager::ReturnLogic classIndex=5,sceneAnimate=0"));
}

TEST_F(UIManager, WithoutAMainManagerNothingIsShown) {
    // After LoadData the manager no longer knows a main manager. The fixture's RefPtr still holds
    // m_main, so its records can be read below.
    manager()->LoadData();
    manager()->AddUILayer(Dialog::create("a", 1));
    manager()->AddUILayer(nullptr);
    // The dialog is listed although nobody is told to show it, while the null layer is not
    // counted.
    EXPECT_EQ(manager()->GetLayerCount(), 1);
    EXPECT_TRUE(m_main->shown.empty());
    EXPECT_EQ(manager()->GetGameMain(), nullptr);
}

TEST_F(UIManager, NotesAFinishedLoadOnceLoadingIsOver) {
    engine::Scene* scene = engine::Scene::create();
    // The manager goes into the running scene so that its per-frame work can run.
    scene->addChild(manager());
    harness().runScene(scene);
    manager()->AddUILayer(Dialog::create("a", 1));
    harness().frame();
    EXPECT_FALSE(harness().log().contains("CUIManager::OnThreadOver")) << "loading is still open";
    manager()->setLoadingOpen(false);
    harness().advance(0.1f);
    EXPECT_FALSE(manager()->getImgLoadOpen());
    int notes = 0;
    // Adds 1 for each line that matches in full. The 0.1 s above spans several frames, so a note
    // repeated every frame would give more than 1.
    for (const std::string& line : harness().log().lines()) notes += line == "CUIManager::OnThreadOver";
    EXPECT_EQ(notes, 1);
}

}  // namespace
