#pragma once
// HelloWorld: the game layer of one level, in a scene named "HelloWorld" under the node name "layer".
// Every level, replay and arcade stage is played in a fresh scene made by createScene, so the
// constructor's defaults hold at every level build.
//
// Promises:
// - init builds the layer tree below, registers the layer in CConfig m_pGameLayer, builds the level
//   (outline, creatures, plate pieces, progress ring, scenery, help), the HUD and the prop bar, and
//   schedules the frame update; it fails only when the engine's layer init does.
// - The frame update steps the layer's own physics world three times by 1/180 s, whatever the frame
//   time; that world has no gravity and never steps itself.
// - Coordinates: plate coordinates are the level's canvas coordinates scaled by m_fUIScale about the
//   canvas centre; a plate point p lies at p + m_ptPlateOrigin in the world (the 640 x 960 design
//   space). While the banner shows, the whole plate stands 20 higher.
// - Tags: plate edges 300 upward (shape and node), plate pieces 100 (101 after a cut), the texture in
//   a piece 200, stencils 400 upward, creatures 887 + species, the sides of 3D steel plate m
//   20000 + m and 30000 + m.
// - The panel buttons leave the scene at most once; a replay costs one life.
// - Leaving the scene (or, failing that, the destructor) credits the level's coins to the saved
//   total, once.
//
// Layer tree (parent, local z):
//   game layer: m_pBackLayer 1, m_pFieldLayer 2, m_pOverlayLayer 3, m_pBladeStreak 50
//   m_pFieldLayer: m_pWaterNode -1, m_pWallLayer 2, m_pEdgeLayer 2, m_pStrokeNode 3, m_pPlayLayer 5
//   m_pPlayLayer: plate pieces 1, m_pBorderNode 2, m_pSteelLayer 3, creatures 4
//
// The class spans one file per behaviour: HelloWorld.cpp (scene, layer tree, frame, enter and exit),
// HelloWorld_build.cpp (level build), HelloWorld_panel.cpp (panel buttons and replay),
// HelloWorld_outline.cpp (plate outline), HelloWorld_plate.cpp (plate pieces), HelloWorld_stroke.cpp
// (touches and the stroke), HelloWorld_geometry.cpp (line and polygon geometry), HelloWorld_cut.cpp
// (the cut), HelloWorld_preload.cpp (the pictures a build shows), HelloWorld_creatures.cpp (one
// creature), HelloWorld_spawn.cpp (the level's creatures and respawns), HelloWorld_kinds.cpp, _forms,
// _speed, _skunk, _clones, _trains and _contacts (the creature kinds' behaviours),
// HelloWorld_score.cpp, _shatter and _score_older (the settle of a cut: score, progress ring, win
// test), HelloWorld_hud.cpp (pause menu, labels, countdown), HelloWorld_fail.cpp and _fail_popup
// (level failure), HelloWorld_revive.cpp and _revive_older (revival and video rewards),
// HelloWorld_success.cpp and _success_older (level success and records), HelloWorld_result.cpp
// and _result_count (the result panels), HelloWorld_decor.cpp and _decor_tap (the theme's
// decorations and their taps), HelloWorld_help.cpp and _tutorial (help panels and the first-level
// tutorial), HelloWorld_props.cpp and _ufo (props in play), HelloWorld_blade.cpp (the effect of a
// cut), HelloWorld_challenger.cpp (the arcade challenger head), and HelloWorld_walls.cpp and _water
// (walls, 3D steel and water). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/armature_animation.h"
#include "engine/anim/particle_system.h"
#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/base/vector.h"
#include "engine/input/event_listener.h"
#include "engine/physics/contact.h"
#include "engine/physics/world.h"
#include "engine/render/clipping_node.h"
#include "engine/scene/layer.h"
#include "game/Animal.h"
#include "game/AnimalTable.h"
#include "game/RebuiltChildren.h"
#include "game/TerrainSurface.h"
#include "resources/GCCsvHelper.h"
#include "resources/RectPos.h"

namespace engine {
class DrawNode;
class Label;
class MotionStreak;
class ProgressTimer;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

// The running game scene, through which the game reaches the physics world; null when none lives.
extern engine::Scene* _scene;
// Play is live: no failure or success has stopped it.
extern bool m_bFailStop;

class HelloWorld : public engine::Layer {
  public:
    // Tag bands of nodes and physics shapes.
    static constexpr int kFirstEdgeId = 300;
    static constexpr int kPieceTag = 100;
    static constexpr int kTextureTag = 200;
    static constexpr int kFirstStencilTag = 400;
    static constexpr int kFirstCreatureTag = 887;
    // The HUD's pause button, a child of the layer.
    static constexpr int kPauseTag = 1050;

    // A new game scene for CConfig's current level and mode; named "HelloWorld" even when the layer
    // cannot be made (it then holds nothing).
    static engine::Scene* createScene();
    // A new game layer, or null when its initialisation fails.
    static HelloWorld* create();
    // The pictures a level build of `theme` shows at once (HelloWorld_preload.cpp): the loading scene
    // decodes them ahead, so the frame that builds the game scene decodes none.
    static std::vector<std::string> BuildPictures(int theme);
    // The frames of the blade that flashes over every cut, for the loading scene to decode first.
    static std::vector<std::string> CutPictures();

    // Builds the layer tree and the level; false only when the engine's layer init fails.
    bool init() override;
    // Credits the level's coins unless leaving the scene did, then unregisters the layer.
    ~HelloWorld() override;
    // Credits the level's coins (and star coins) to the saved total, once; every way out of the
    // scene runs it as it replaces the scene.
    void creditCoins();
    // Stops recording in classic mode, starts it 0.5 s later, asks for the banner on this scene.
    void onEnter() override;
    // Drops the touch listener.
    void onExit() override;
    // Three physics steps, the stroke-against-creature test, the per-cut layers, the creatures'
    // depth order and the line-gap mark.
    void update(float dt) override;
    std::string getDescription() const override { return "HelloWorld"; }

    // The world this layer steps (its scene's); it is made gravity-free and stepped by hand.
    void setPhyWorld(engine::PhysicsWorld* world);
    engine::PhysicsWorld* getPhyWorld() const { return m_pPhyWorld.get(); }

    // Gives the revival up and ends the level as failed (`reason` 0: the player left for a video).
    virtual void SkipToFail(int reason);
    // Rebuilds the plate outline, its edge bodies, the steel matches and the 3D steel fitting from
    // copies of the polygon and its edge ids (edge i runs from point i to point i + 1).
    virtual void InitDrawPoints(std::vector<engine::Vec2> points, std::vector<int> edgeIds);
    // A rewarded video of kind 1 ended: the coin bonus on the success panel, else the revival.
    virtual void UnityBackGame();

    // --- level build (HelloWorld_build.cpp)
    // Resets the level state, loads the level and builds it in a fixed order.
    void EveryLevelInit();
    // The theme (a random one in arcade mode) and the plate texture path.
    void InitLevelName();
    // Plays the theme's music, or the hard-level music when the level has a time limit.
    void musicGo();
    // The scenery behind the plate and the decorations.
    void HuoshanLevel();
    // A point of the level's canvas in plate coordinates: scaled by m_fUIScale about the centre.
    engine::Vec2 levelToPlate(const engine::Vec2& point) const;

    // --- panel buttons and replay (HelloWorld_panel.cpp)
    // The buttons of the success, arcade-over, revive and fail panels, told apart by node name.
    void onClick(engine::Ref* sender);
    // Replays the level for one life; with none left opens the out-of-lives dialog.
    void OnPlayGame(engine::Ref* button);
    // The life icon's burst on the replay button (`icon` is the flying life).
    void playLifeCostAnimation(engine::Node* icon);
    // Starts the level again in a new scene.
    void restartLevelScene(engine::Node* node);
    // Action call-back: the node leaves its parent.
    void removeChildOfNode(engine::Node* node);
    // Removes every child of the node.
    void removeChildOfNode1(engine::Node* node);
    // Older prop buttons by tag: props 1350-1353, the balloon crystal 1354, coin crystals 1355-1356.
    void onBtnPropClick(engine::Ref* sender);
    // A coin crystal was taken: `count` coins burst where the node stands.
    void GetCion(engine::Node* node, int count);
    // Starts the screen recording.
    void startRecordingLater(float dt);

    // --- plate outline (HelloWorld_outline.cpp)
    // One border sprite along a-b (plate coordinates, placed at origin + the midpoint), at z 5; the
    // sprite, or null when its picture is missing.
    engine::Sprite* drawProfileBorder(engine::Node* parent, const engine::Vec2& origin, const engine::Vec2& a,
                                      const engine::Vec2& b, int variant, bool steel);
    // The picture of a border of the level's theme.
    const std::string& borderPicture(int variant, bool steel);
    // The same through `pieces`, the rebuilt children of `parent`: the last rebuild's border made alike,
    // or a new one.
    void keepProfileBorder(RebuiltChildren& pieces, engine::Node* parent, const engine::Vec2& origin,
                           const engine::Vec2& a, const engine::Vec2& b, int variant, bool steel);
    // Does nothing.
    void InitGangbanPoints(std::vector<engine::Vec2> points);
    // A static edge body from a to b (plate coordinates) on its own node in m_pEdgeLayer, its shape
    // and node tagged `tag`, with all three masks `mask`; false (and a log line) when the edge has
    // no body.
    bool addEdgeBody(const engine::Vec2& a, const engine::Vec2& b, int tag, std::uint32_t mask);
    // The same through m_oEdgePieces: the last rebuild's edge made alike, or a new one.
    bool keepEdgeBody(const engine::Vec2& a, const engine::Vec2& b, int tag, std::uint32_t mask);
    // The edge's node, or null.
    engine::Node* makeEdgeBody(const engine::Vec2& a, const engine::Vec2& b, int tag, std::uint32_t mask);

    // --- walls, 3D steel and water (HelloWorld_walls.cpp, HelloWorld_water.cpp)
    // Draws the walls, the 3D steel plates (with their sides 20000 + m and 30000 + m, steel while the
    // steel rules apply) and the water of the outline `points` (plate coordinates).
    void t3dShow(std::vector<engine::Vec2> points);
    // The cached wall of a two-point edge, in either direction; the steel face of a four-point
    // plate. Made on first use; null when it cannot be made.
    TerrainSurface* AddTerrains(const std::vector<engine::Vec2>& points, bool steel);
    TerrainSurface* AddTerrainSteels(const std::vector<engine::Vec2>& points);
    // The borders of a wall: along its bottom and down its two sides, `depth` deep, in `parent`.
    void drawProfileTexture(engine::Node* parent, const engine::Vec2& origin, const engine::Vec2& a,
                            const engine::Vec2& b, int unused, int depth, bool bottom, bool sides, bool unused2);
    // An older wall nothing draws: its picture clipped to the wall's quad, and the borders beside it.
    void drawProfileTexture(engine::ClippingNode* clip, const engine::Vec2& origin, const engine::Vec2& a,
                            const engine::Vec2& b, int variant, int depth, bool bottom, bool sides, bool steel);
    // Makes the water node (and the theme's "wave0" animation) once, and empties it.
    void initShadow();
    // The water strips of an outline, one per edge; one strip from a to b in `parent`.
    void drawShadow(std::vector<engine::Vec2> points);
    engine::Sprite* drawShadowWave(engine::Vec2 a, engine::Vec2 b, engine::Node* parent);
    // Plays the theme's waves on a strip from their first frame.
    void startWaves(engine::Node* strip);

    // --- plate pieces (HelloWorld_plate.cpp)
    // Splits the level's outline into convex pieces and builds each; the initial area is their sum.
    void InitPhysicEdtorPoint();
    // Builds one piece from `count` points relative to the canvas centre, in level units (scaled in
    // place); adds its area to m_fInitArea. A piece without area is skipped.
    void InitCliping(std::vector<engine::Vec2>& points, int count);

    // --- stroke input (HelloWorld_stroke.cpp)
    // Registers the stroke's one-by-one touch listener (fixed priority -1, not swallowing) and the
    // contact listener.
    void touchSomeThing();
    // A finger comes down: true claims it when a stroke may start.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // The claimed finger moved: the streak follows it and the stroke is ray-cast and tested.
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    // The claimed finger was lifted (or the touch cancelled): the stroke ends.
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // List forms of the three: the first touch; more than one forgets the crossings first.
    virtual bool onTouchesBegan(std::vector<engine::Touch*> touches, engine::Event* event);
    virtual void onTouchesMoved(std::vector<engine::Touch*> touches, engine::Event* event);
    virtual void onTouchesEnded(std::vector<engine::Touch*> touches, engine::Event* event);
    // The stroke runs inside the plate from its crossing `from` to `to`: clears the stroke node and
    // the line-gap mark.
    void DrawImaginaryLine(engine::Vec2 from, engine::Vec2 to);
    // Clears every mark of the stroke at once.
    void RemoveLine();
    // Clears the effect marks and lets the line-gap mark shrink away in 0.1 s.
    void RemoveLineAction();

    // --- line and polygon geometry (HelloWorld_geometry.cpp; free helpers in LineGeometry.h)
    // Distance of two points, computed in float.
    static double GetPointDistance(engine::Vec2 a, engine::Vec2 b);
    // Distance of p from the segment a-b (Heron's formula; the nearer end beyond the segment).
    static float GetPointToLineDistTwo(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p);
    // The same, but 0 within 20 of either end, and the distance to b for a segment of 0.1 or less.
    static float GetPointToLineDist(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p);
    // Distance of (px, py) from the segment (x1, y1)-(x2, y2) by angles; -1 on an end point.
    static double PointLineDisp(double px, double py, double x1, double y1, double x2, double y2);
    // Even-odd test of world point p against a polygon in plate coordinates (false when empty).
    bool IsPointInsideShape(engine::Vec2 p, const std::vector<engine::Vec2>& polygon) const;
    // The segments a-b and c-d meet; touching ends and collinear overlaps count.
    static bool intersect3(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d);
    // The world chord p1-p2 meets an edge of the plate-coordinate polygon that is not within 4 of
    // either of its ends.
    bool IsXiaongjiaoForAllLine(engine::Vec2 p1, engine::Vec2 p2, const std::vector<engine::Vec2>& polygon) const;
    // The half of the plate from the first crossing along the plate to the second, into m_vKeptHalf.
    void GetTwoShapePoints();
    // The other half: from the second crossing along the plate back to the first.
    void GetTwoShapePointsOther();
    // Clears the kept half; whether the cut's crossings can make one.
    bool cutHasTwoCrossings();
    // The kept half from crossing `first` along the outline to crossing `second`.
    void buildKeptHalf(size_t first, size_t second);
    // Unless cutState is 2, the kept half becomes the plate outline and the outline is rebuilt.
    void IsClearAndDraw(int cutState);
    // Cancels the stroke when the segment a-b passes within 4 of a steel point; true when it did.
    bool IsTwoLineIntersection(engine::Vec2 a, engine::Vec2 b);

    // --- cutting (HelloWorld_cut.cpp)
    // Plate edges and steel met by one ray cast of a stroke segment (ten slots, no allocation).
    struct LineHits {
        static constexpr int kSlots = 10;
        int count = 0;
        int tags[kSlots] = {};
        engine::Vec2 points[kSlots];
        bool steel = false;
        engine::Vec2 steelPoint;
    };
    // Ray-casts one stroke segment (world): steel cancels the stroke, plate edges become crossings,
    // nearest first, and each second crossing is judged and may cut.
    void LinesliceLogic(engine::Vec2 from, engine::Vec2 to);
    // The ray-cast call-back of LinesliceLogic; false stops the ray at steel.
    bool collectLineHit(const engine::PhysicsRayCastInfo& info, LineHits& hits);
    // Judges the first two crossings and cuts; true when a chord was judged (cut or refused for
    // creatures on both sides), false with fewer than two crossings or an invalid chord.
    bool SliceJudge();
    // Splits the plate by the chord and picks the kept half and m_iCutState (1, 2 or 3).
    void JudgeShapeDown();
    // Sends the pieces outside the kept half down whole, hands the falling layer on and makes the
    // kept half the outline.
    void OtherShapeDown();
    // Splits one piece met by the chord's ray into its kept and falling halves; always true.
    bool slice(engine::PhysicsWorld& world, const engine::PhysicsRayCastInfo& info, void* data);
    // The part of a piece's polygon with p . normal < distance as a new cut piece, or null.
    engine::PhysicsBody* clipPoly(engine::PhysicsShape* shape, engine::Vec2 normal, float distance);
    // Cancels the stroke after steel.
    void CutSteel();
    // Sparks at a world point, gone after 0.9 s.
    void SliceSteelParticleSystemQuad(engine::Vec2 p);
    // A per-hit form of the segment processing, as a ray-cast call-back; false once a chord was judged.
    bool Lineslice(engine::PhysicsWorld& world, const engine::PhysicsRayCastInfo& info, void* data);
    // Stops a random creature outside the trains and shows a help bubble over it for a while.
    void talkLater(float dt);
    // Gives a creature that still plays its velocity back and takes its help bubble away.
    void resumeTalker(engine::Node* creature, const engine::Vec2& velocity);

    // --- creatures: species, building and placing (HelloWorld_creatures.cpp)
    // Builds one creature of `species` moving at (vx, vy), at `scale`, on the next start point; `pos`
    // places kind 11, train followers and respawns (`name` "shuaXin"). The creature, or null for
    // species 12 and for species the table lacks.
    engine::Node* OneBall(int vx, int vy, int species, float scale, engine::Vec2 pos, std::string name);
    // The category, contact-test and collision masks of the kind of the row in m_vAniRow.
    void CollisionAdjustment(engine::PhysicsBody* body);
    // The shadow; a respawn ("shuaXin") also stands at `pos`, still for 2 s.
    void InitShadow(engine::Node* node, float scale, engine::Vec2 pos, std::string name);
    // Gives a creature velocity `v` (clamped while the slow-down runs).
    void GetBallSpeed(engine::Node* node, engine::Vec2 v);
    // Places a creature on the next start point of its list (stones have their own).
    void AniPos(engine::Node* node);
    // Places `node` on the next unused point of `points` (level coordinates); moving creatures take a
    // random point once the list is used up, stones stay where they are.
    void SetBallPosition(engine::Node* node, const std::vector<engine::Vec2>& points, bool moving);
    // Reads the species' ranges of normal and special seconds into the four range members.
    void randomTime(int species);
    // The non-empty pieces of `s` between the one-character separator.
    static std::vector<std::string> split(const std::string& s, const std::string& separator);
    // A velocity of length `speed` (up to truncation) in a random direction, |x| within 10 of
    // speed / 2; (0, 0) for speed 0.
    static engine::Vec2 randomVelocity(int speed);
    // Column `column` of the species' row as an integer; 0 without a table, row or field.
    int animalField(int species, int column) const;
    // The species' kind (column 13).
    int animalKind(int species) const { return animalField(species, kAniColKind); }
    // The species of a creature node (its tag - 887).
    static int speciesOf(const engine::Node* node) { return node ? node->getTag() - kFirstCreatureTag : 0; }
    // Whether the species cheers at a level's end (and so dies at a failure rather than cheering).
    static bool speciesCheers(int species) {
        return species == 2 || species == 5 || species == 6 || species == 8;
    }
    // The hit radius of a creature's species (column 3).
    int speciesRadius(const engine::Node* creature) const { return animalField(speciesOf(creature), kAniColRadius); }
    // The stones in creation order.
    std::vector<engine::Node*> stonesInPlay() const { return m_vStones.data(); }
    // Whether a creature is a car of a train.
    bool isTrainCar(const engine::Node* creature) const;

    // --- creatures: the level's creatures and the respawn chain (HelloWorld_spawn.cpp)
    // Builds the level's creatures and starts the creature timers (train, speed renewal, respawns).
    void InitAllBall();
    // One tick of the respawn chain: a flash where a creature will appear, and the next tick.
    void InitNewAni(float dt);
    // A flash that is still to bring its creature: mode 1 brings it (from a random template), mode 2
    // cancels the flash when the cut a-b passed near it or left it off the plate.
    void UpdateOneAni(engine::Node* node, int mode, engine::Vec2 a, engine::Vec2 b);
    // Closures of the chain: the next tick; the flash's beeping; the creature at the flash.
    void nextNewCreature();
    void startSpawnFlash(engine::Node* flash);
    void spawnFromFlash(engine::Node* flash);
    // p lies closer than d to the segment a-b (mode other than 1) or to an edge of the plate (mode 1).
    bool IsCanDisapear(engine::Vec2 p, int d, int mode, engine::Vec2 a, engine::Vec2 b);
    // Puts `node` at the centre of the tutorial's hand marker.
    void resetHandPos(engine::Node* node);

    // --- creatures: kinds (HelloWorld_kinds.cpp; forms, skunk, clones, trains, contacts in their files)
    // The kind's own set-up of a creature being built.
    void SpecialFunction(int species, engine::Node* node);
    // Starts the turn into the special form (when the species may turn); `hook` also makes
    // animationEvent the creature's movement call-back.
    void TransForAnimal0(engine::Node* node, bool hook);
    // Starts the turn back to the normal form (when the species may turn back).
    void TransForAnimal1(engine::Node* node);
    // Movement call-back of the creatures' state machine; acts on completed movements.
    void animationEvent(engine::Armature* armature, engine::MovementEventType type, const std::string& name);
    // Enters the special form, and the normal form again.
    void PuTongTurnTeshu(engine::Node* node, int species);
    void TeshuTurnPuTong(engine::Node* node, int species);
    // A new random velocity at the species' special (or normal) speed, halved during the slow-down.
    void TurnSpeed(engine::Node* node, int species, bool special);
    // The skunk's cloud where it stands, and a new way for it.
    void AddPi(engine::Node* node, int species);
    // The splitter takes the clone look and two clones come out of it.
    void AddFenshen(engine::Node* node);
    // Train tick: every train's cars follow their leader's trail.
    void MyHuoChe(float dt);
    // Speed renewal: every moving creature gets the speed it was created with, direction kept.
    void SuduTiaoZhen(float dt);
    // Three afterimages of a creature, 0.03 s apart; one afterimage of `opacity`.
    void Canyin(engine::Node* node);
    void InitCanyin(engine::Node* node, int opacity);
    // Contacts: every one is accepted; an ending one keeps creatures moving and facing their way.
    bool onContactBegin(engine::PhysicsContact& contact);
    void onContactSeperate(engine::PhysicsContact& contact);
    // Called when play resumes after a revival; nothing to do.
    void animailAction();
    // Set-up parts: the chicken's fence, the stone's holder, a species' shadow scale and marker
    // radius (from the radius column over the species' scale).
    void buildFence(engine::Node* chicken);
    void buildStoneHolder(engine::Node* stone);
    void redrawHitMarker(engine::Node* node, int species, int radiusColumn, float shadowScale);

    // --- score, progress ring and falling pieces (HelloWorld_score.cpp, HelloWorld_shatter.cpp;
    // the older forms nothing calls in HelloWorld_score_older.cpp)
    // Builds the progress ring at the top of the play field; once per level.
    void InitProgressBarBottom();
    // Settles one cut: the falling layer `node` leaves the world and goes, the progress, score and
    // coins are counted, the cut-off part shatters, and 0.8 s later the ring and the win test run.
    void PicDropDownAvtion(engine::Node* node);
    // Recomputes the kept area, the area the last cut removed (m_fCutArea) and m_iProgress.
    void geneNewPercent();
    // Scores the last cut (m_fCutArea) into m_iScore and m_iGoldPro, unless the level is over.
    void UseBoon(engine::Vec2 centre);
    // Fragments and coins of the last cut fly from m_ptLastCutCenter into the ring.
    void burstCutPiece();
    // Recomputes m_fRemainArea and shows the progress; may win the level (once).
    void updateProgress();
    // The score sound, the win test and the ring; the arguments are not used.
    void ShowProgressBar(int from, int to);
    // Stops (true) or restarts (false) the level countdown; only while the level shows one.
    void IsTimePause(bool pause);
    // Empty hook, run 0.4 s after each cut from level 3 on.
    void JinbiPosition(engine::Node* node);
    // Older forms nothing calls: a label countdown, a straight bar, a cut flash, ripples, coins.
    void TimeAdd();
    void TimeShow(float dt);
    void ProgressBarDropDown(int from, int to);
    void PicDropDownAvtion1(engine::Node* node);
    void DaoGuan(engine::Vec2 a, engine::Vec2 b);
    void ShuiWen(engine::Vec2 point);
    void JinbiUp(engine::Vec2 point);
    void JInbiUpTimes(int i, engine::Vec2 point);
    // The ring's dot for a percentage, relative to the ring's centre.
    static engine::Vec2 ringDotOffset(float percentage);

    // --- HUD, pause and level timer (HelloWorld_hud.cpp)
    // Builds the pause button and its menu, the score (and arcade stage) labels and the countdown,
    // and starts the countdown of a timed level.
    void ShowScore();
    // The pause button: opens the menu and pauses play, or closes it when open.
    void onPauseClicked(engine::Ref* sender);
    // The music switch of the menu (not saved).
    void onMusicToggled(engine::Ref* sender, int eventType);
    // The menu's retry: a new attempt for one life.
    void onRetryClicked(engine::Ref* sender);
    // The menu's home: leaves for the level map or the arcade-mode screen.
    void onHomeClicked(engine::Ref* sender);
    // Closes the menu and removes `overlay`; resumes play only while the level is live.
    void backGameFromPause(engine::Node* overlay);
    // The countdown tick (every 1 s); the argument is not used.
    void levelTimeLimit(float dt);
    // The older red corners of the last ten seconds, on m_pBackLayer (nothing calls it).
    void GameTimeTen();
    // The arcade stage's challenger head "pChallengeUserHead", risen 1 s later to its place above
    // the banner's `bannerRoom` (HelloWorld_challenger.cpp).
    void addChallengerHead(float bannerRoom);

    // --- level failure (HelloWorld_fail.cpp; the final popup in HelloWorld_fail_popup.cpp)
    // The hit test of the stroke from the first crossing to `point`: the first creature within its
    // radius dies (FailLater).
    void GameFail(engine::Vec2 point);
    // A creature was hit: play freezes and the revive step follows 1.7 s later (level 1: a hint).
    void FailLater(engine::Node* creature);
    // Time ran out: play freezes, creatures cheer, and the revive step follows 1.7 s later.
    void FailForTime();
    // Blocks touches and runs the revive step 1.7 s later; the argument is not used.
    void GameFailDownSpeed(float unused);
    // Level 1's hint for a stroke through a creature; play goes on after 1 s.
    void dieAndReborn(engine::Node* creature);
    // Older helpers nothing calls: a random prop from a node, a number label, two empty hooks.
    void PropAnimal(engine::Node* node);
    void MenuNum(engine::Node* parent, int x, int y, int value);
    void JinbiGengxin();
    void BackToStart();
    // Back from the background while a revive video is awaited: its reward may still be on its way,
    // so the revival is given up only when none has come within a short grace time.
    void awaitVideoAfterForeground();

    // --- revival and video rewards (HelloWorld_revive.cpp; older forms in HelloWorld_revive_older.cpp)
    // The revive step: the revive popup with its countdown when a video is ready and time is left,
    // else the final failure.
    void CryAndRecive();
    // The revive popup's countdown tick (every 1 s); the argument is not used.
    void ShowTime(float dt);
    // Asks the Java side whether a video is ready and, if so, plays it as the revive video with the
    // popup's countdown stopped; true when it plays.
    bool playReviveVideoIfReady();
    // The coin bonus of a watched video on a result panel: credited at once, then counted up.
    void gain2000Coins();
    // The bonus count-up, every frame.
    void updateVideoCoin(float dt);
    // Older revival forms nothing calls.
    void ContinueGame();
    void showRebornPose(engine::Node* creature);
    void toContinueGame(engine::Node* node);
    void OnBtnClick(engine::Ref* sender);
    void UnityBtn();
    void BackToHuiFu();

    // --- level success and records (HelloWorld_success.cpp)
    // Ends a won level, or an arcade stage either way (`won` false: the run is lost), once per level:
    // freezes play, keeps the records, refunds the level's life, opens the next classic level, and
    // chains the next arcade stage or opens the result panel.
    void GameSuccees(bool won);
    // The records of a won classic level, and of an ended arcade run (`stage`: its index at the end).
    void keepClassicRecord();
    void keepArcadeRecord(int outcome, int stage);
    // 1 s after a won arcade stage a tap may start the next one; 3 s after it the next one starts.
    void armArcadeSkip();
    void goNextArcadeLevel();
    // The creatures' victory pose.
    void showCheerPose();
    // Opens the result panel of `outcome` (0 classic won, 1 arcade run lost, 2 arcade run cleared).
    void showResultPanel(int outcome);

    // --- an older level clear nothing calls (HelloWorld_success_older.cpp)
    // Builds CConfig's current level inside this scene after the finished one; past the last level
    // it goes back to the title instead.
    void GameSucceed();
    // Ends the level once: the next level opens, and the ship crosses the screen (or, with
    // m_bPlaneClear, the plane's dimmer shows) before the full-screen result layer follows.
    void GameSucceedJiePing();
    // The ship comes in, drops the level's signs, and leaves 1.8 s after it arrived.
    void chuanTongGuan();
    void dropLevelSigns();
    // A sign turns over to its second frame.
    void DropDown(engine::Node* sign);
    // The ship has gone: the full-screen result layer through a 1 s white fade.
    void leaveShipScene();
    void openResultScreenLater();

    // --- result panels (HelloWorld_result.cpp; the figures in HelloWorld_result_count.cpp)
    // The success panel of a won classic level, and the arcade panel of an ended run (`outcome` 1
    // lost, 2 cleared), under the running scene as three nodes named "success".
    void showSuccessLayer();
    void showArcadeOverLayer(int outcome);
    // The open panel (the third "success" under the running scene), or null once it is gone.
    static engine::Node* resultPanel();
    // Timers of the success panel: the count-up start (1 s after opening), the level-coin count-up
    // (every frame), the star reveal (every 0.8 s) and the star-coin count-up (every frame).
    void startSuccessCountUp(float dt);
    void GoldUpdatePro(float dt);
    void scoreShow(float dt);
    void GoldUpdate(float dt);
    // The skip of the success panel: the final stars and coins at once, the new stars saved under
    // "tovi_star%d" and their coins booked in m_iStarGold; the same figures however often it runs.
    // Nothing in arcade mode. The argument is not used.
    void cancelShow(engine::Node* node);
    // Timers of the arcade panel: the new-record badge, the run-coin count-up and its frames.
    void showNewRecordBadge(float dt);
    void startArcadeCountUp(float dt);
    void GoldArcadeUpdate(float dt);
    // Asks the Java side to stop the screen recording (1.6 s after a panel opens).
    void stopRecordingLater(float dt);
    // Four sparks with streaks fly on random curves from `from` to `to` under `parent`, at `speed`.
    void AnimateLifeExpend(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, float speed);
    // Stars the score reached, 0..3.
    int starsEarned() const;
    // The coins of the stars reached above those saved for the level: what the success panel pays
    // for them when it settles (0 once it has saved them, when m_iStarGold holds them).
    int newStarCoins() const;
    // The coins of the stars reached above `savedStars`.
    int starCoinsAbove(int savedStars) const;
    // The stars saved for the level ("tovi_star%d"), 0..3: a value edited to anything else counts as
    // the nearest of those.
    int savedStarsOfLevel() const;

    // --- decorations (HelloWorld_decor.cpp; taps in HelloWorld_decor_tap.cpp)
    // The theme's backdrop, the level's decorations (classic mode) or the lava (arcade, volcano).
    void addAnimals();
    // One decoration of the level file at a world position; content it lacks is logged and left out.
    void addDecoration(int theme, int id, const engine::Vec2& position);
    // The lava `lava` (a new one when null) jumps to a random point and plays; its end does it again.
    void OnSpawnFireObj(engine::Armature* lava);
    void OnSpawnFireAnimationEvent(engine::Armature* lava, engine::MovementEventType type,
                                   const std::string& movement);
    // Does nothing.
    void HuoshanPen(float unused);
    // A tap on the decoration whose tap counter is `button` (its child "button"); the caller has set
    // the decoration busy.
    void onAnimalClick(engine::Node* button);
    void tapSilentDecoration(engine::Node* deco, engine::Node* button);
    void tapSoundingDecoration(engine::Node* deco, engine::Node* button);
    // The decoration (an armature) plays `movement`; its end, while the decoration is still busy,
    // runs `done`. Without the armature or the movement it is logged and made ready at once.
    void playReaction(engine::Node* deco, int movement, const std::function<void(engine::Node*)>& done);
    // 5 to 9 fragments of the decoration `name` fly from `at`.
    void shatterDecoration(const std::string& name, const engine::Vec2& at);
    // A coin worth `coins` (5 to 10 at random when 0 or less) rises at a point; they join m_iGoldPro.
    void explomScore(engine::Vec2 position, int coins);
    // The spark of a cut at a point, with its sound while play runs.
    void cutObjectEffect(engine::Vec2 position);
    // No failure or win has ended play: coins earned now count.
    bool levelLive() const;

    // --- help panels (HelloWorld_help.cpp) and the first-level tutorial (HelloWorld_tutorial.cpp)
    // The layer of the tutorial's step 2 and of the steel spotlight.
    static constexpr int kTutorialTag = 1988;
    // The pictures the help of `level` shows as the level is built, and those of the tutorial (the
    // loading scene decodes them ahead).
    static std::vector<std::string> HelpPictures(int level);
    static std::vector<std::string> TutorialPictures();
    // The intro panel of the level, the first time it is reached in classic mode, with its prop gift.
    void HelpEveryAnimal();
    // Opens a panel with `picture` (kind 1 a creature, 2 a prop) that holds the countdown; it closes
    // after 5 s or at the next touch (closeHelpPanel).
    void HelpOneAnimal(const std::string& picture, int kind);
    // Closes the open panel, restarting the countdown only while the level is live.
    void closeHelpPanel();
    // A spotlight on the first steel edge with a tip; nothing opens it.
    void dontTouchSteel(engine::Node* node);
    // Starts the tutorial in level 1.
    void HelpLevelInit();
    // Clears the tutorial's guides and advances the tutorial from step 1 or 2 (level 1 only).
    void NewLeaderHelp(engine::Node* node);
    // Closes the layer that holds `node`: at step 1 it hides the overlay and moves on, the overlay at
    // step 3 ends the tutorial, any other layer goes.
    void cleanSwallowLayer(engine::Node* node);
    // The 10 s timer of tutorial step `step`, which closes the step's overlay if the step still runs.
    void startStepTimer(int step);
    // Schedules the frame update unless the level is won.
    void resumeFrameUpdate();
    // Step 2's tip, hand and line; step 3's spotlight.
    void showSwipeGuide();
    void showSecondSpotlight();

    // --- props in play (HelloWorld_props.cpp; the UFO in HelloWorld_ufo.cpp)
    // Starts prop `id` as the prop bar hands it over: 0 saw, 1 UFO, 2 hourglass (22 s); the older
    // 4 freeze, 5 hourglass of 5 s, 6 toy, 7 shield; any other id does nothing.
    void InitAllProps(int id);
    // The saw: steel rules off for 10 s; its end brings them back along the outline as it stands.
    void Wushidao();
    void endSawProp();
    // The hourglass: every moving creature at speed 30, direction kept, for `seconds`; its end (and
    // a failure) gives them their saved speeds back.
    void TimeTurnShort(float seconds);
    void endHourglassProp();
    void TimeBack();
    // Applies a creature's velocity again, at speed 30 while the slow-down runs.
    void SpeedJudge(engine::Node* creature);
    // Older props nothing offers: freeze one or two creatures for 5 s; pick one or two as toys; count
    // a shield; win the level at once.
    void BingDong();
    void resumeBingDong(engine::Node* node, engine::Vec2 velocity);
    void Wanju();
    void Huti();
    void NowNextLevel();
    // The UFO: picks a random creature (the leader of a whole train for a car), holds it and, in
    // mode 1, carries it off (mode 2: the older balloon). Nothing without creatures.
    void FishBoon(int mode);
    // Takes the train of car `car` out of the trains and its two followers out of the level; the
    // leader, or the car itself when its train is not whole.
    engine::Node* takeTrainOff(size_t car);
    // A creature leaves the moving creatures (with its saved speed) and the kinds' lists.
    void DelateAnimal(engine::Node* creature);
    // The UFO's sequence over `creature`, and its steps.
    void QiqiuAction(engine::Node* creature);
    void ufoApproach(engine::Node* creature);
    void ufoArrive();
    void ufoLiftCreature(engine::Node* creature);
    void ufoLeave();
    void ufoFinish();
    // Restarts the respawn chain that the UFO's creature had stopped at its cap.
    void respawnAfterUfo();
    // The older balloon: rises off with the creature's jump; a jump into `node` (mode 1) or the
    // balloon rising from `point`.
    void QiqiuDisanbu(engine::Node* node);
    void qiqiuZhuanren(engine::Node* node, int species, engine::Vec2 point, int mode);

    // --- the effect of a cut (HelloWorld_blade.cpp; the laser in LaserEffect.h)
    // The blade that flashes over the chord from `from` to `to` (world), or the laser while the saw
    // runs.
    void laserEffectShow(engine::Vec2 from, engine::Vec2 to);

    // Marks a node as a creature (the frame update keeps creatures upright and in depth order).
    static void markCreature(engine::Node* node);
    static bool isCreature(const engine::Node* node);

    // --- level and coordinates
    // Level played in this scene.
    int m_iLevelId = 0;
    // Theme 0-4: grassland, desert, jungle, ice world, volcano.
    int m_iTheme = 1;
    // "levels/map_texture%d.png" with the theme.
    std::string m_szPlateTexture;
    // Scale of level coordinates (CConfig m_fFitScale).
    float m_fUIScale = 1.0f;
    // (0, -20) while the banner shows.
    engine::Vec2 m_vBannerOffset;
    // World position of the origin of plate coordinates.
    engine::Vec2 m_ptPlateOrigin;
    // The plate polygon in plate coordinates, and the edge id of each edge (i runs to i + 1).
    std::vector<engine::Vec2> m_vShapePoints;
    std::vector<int> m_vShapeEdgeIds;
    // Next free edge id.
    int m_iNextEdgeId = kFirstEdgeId;
    // Steel segments, two end points each, in plate coordinates.
    std::vector<engine::Vec2> m_vSteelPoints;
    // Edge ids of steel outline edges and tags of 3D steel edges, while steel rules apply.
    std::vector<int> m_vSteelEdgeTags;
    // The level's 3D steel plates, in plate coordinates; plate k belongs to steel segment k.
    std::vector<RectPos> m_vSteel3D;
    // World positions of the level's decorations.
    std::vector<engine::Vec2> m_vSpritePos;
    // Number of outline points at the last rebuild.
    int m_iPointCount = 0;
    // For each steel match of the last rebuild: the steel segment's index and the outline edge's.
    std::vector<int> m_vSteelSegIdx;
    std::vector<int> m_vSteelEdgeIdx;
    // m_iNextEdgeId at the last rebuild.
    int m_iEdgeIdMark = kFirstEdgeId;

    // --- plate area and score
    // Remaining plate areas, newest first, and the areas cut away.
    std::vector<int> m_vAreaHistory;
    std::vector<int> m_vCutAreaHistory;
    // Plate area at level start, remaining, cut away, and kept at the last progress count.
    float m_fInitArea = 0;
    float m_fRemainArea = 1000000.0f;
    float m_fCutArea = 0;
    float m_fLastKeptArea = 0;
    // The win test may run.
    bool m_bWinCheck = true;
    // Score of the level or stage, and the arcade total carried into this stage.
    int m_iScore = 0;
    int m_iArcadeScoreIn = 0;
    // Coins earned in the level, and coins for newly earned stars.
    int m_iGoldPro = 0;
    int m_iStarGold = 0;
    // Coin figure shown by a result panel's count-up, and the fraction of a coin it carries.
    int m_iShownGold = 0;
    float m_fGoldCarry = 0;
    // Score base of a cut-off piece.
    float m_fScoreBase = 10000.0f;
    // Cut progress in percent.
    int m_iProgress = 0;
    // Centre of the pieces that fell with the last cut (world).
    engine::Vec2 m_ptLastCutCenter;
    // Shatters so far; picks the shatter sound.
    int m_iShatterCount = 1;
    // The ring (children "eff", the flash, and "dot") on its background, and its percent label.
    engine::ProgressTimer* m_pProgressRing = nullptr;
    engine::Label* m_pLbProgress = nullptr;
    // The score label, and the countdown label (HUD).
    engine::Label* m_pLbScore = nullptr;
    engine::Label* m_pLbTime = nullptr;
    // The level has ended in success.
    bool m_bLevelOver = false;
    // This level set a new record.
    bool m_bNewRecord = false;
    // Stars already saved for this level.
    int m_iSavedStars = 0;

    // --- plate pieces
    // Every plate piece on the plate.
    engine::Vector<engine::ClippingNode*> m_vKeptPieces;
    // Tags of piece bodies, of the texture in a piece, and of the next stencil.
    int m_iPieceTag = kPieceTag;
    int m_iTextureTag = kTextureTag;
    int m_iNextStencilTag = kFirstStencilTag;
    // The stencil of the piece built last.
    engine::DrawNode* m_pStencil = nullptr;

    // --- strokes and cuts
    // The current stroke has crossed the plate edge; it may cut; cutting is allowed.
    bool m_bStrokeCrossed = false;
    bool m_bStrokeArmed = true;
    bool m_bCanCut = true;
    // Last stroke point.
    engine::Vec2 m_ptLastTouch;
    // Result of the last cut judgement (1, 2, 3).
    int m_iCutState = 1;
    // Crossings of the current stroke (world), their edge ids, and two vertex indexes per crossing.
    std::vector<engine::Vec2> m_vCutPoints;
    std::vector<int> m_vCutEdgeTags;
    std::vector<int> m_vCutEdgeIds;
    // The half of the plate a chord keeps, with its edge ids.
    std::vector<engine::Vec2> m_vKeptHalf;
    std::vector<int> m_vKeptHalfIds;
    // The line-gap mark shrinks to nothing: its time left and its full texture rectangle.
    bool m_bLineGapShrink = false;
    float m_fLineGapTime = 0;
    engine::Rect m_rLineGapRect;

    // --- stroke input and cutting (HelloWorld_stroke.cpp, HelloWorld_cut.cpp)
    // The stroke may be ray-cast: set once the finger was outside the plate and at every lifted
    // stroke, cleared by a cut and a cancellation. True at the start, so a level's first stroke cuts
    // from its first move like every later one.
    bool m_bOutsideShape = true;
    // The blade streak follows the finger as one line (false: it restarts at every move).
    bool m_bTrailLinked = true;
    // The falling layer of the latest cut and its empty companion layer.
    engine::RefPtr<engine::Layer> m_pDownNode;
    engine::RefPtr<engine::Layer> m_pDownNode1;
    // The whole pieces the current cut sends down.
    engine::Vector<engine::ClippingNode*> m_vDropPieces;
    // Strokes stopped by steel, plus one; picks the steel sound.
    int m_iSteelHits = 1;
    // Chords the cut refused, and why the last one was; read by whoever follows the game.
    int m_iRefusedChords = 0;
    const char* m_szRefusal = "";
    void refuseChord(const char* why) {
        ++m_iRefusedChords;
        m_szRefusal = why;
    }
    // Fences still standing (each names its chicken as its user object), and the chickens still held:
    // a chicken leaves the second list when its own turn or a cut releases it, its fence only with a cut.
    engine::Vector<engine::Node*> m_vFences;
    engine::Vector<engine::Node*> m_vFencedAnimals;
    // Read by the stroke, filled by the decorations and the first-level tutorial: the decorations
    // that can be tapped (tag 1 when ready, a child "button"); the tutorial's step, its swipe
    // guide's hand and line (null unless shown); a creature help panel is open.
    engine::Vector<engine::Node*> m_vDecorations;
    int m_iFreshStep = 0;
    engine::Node* m_pGuideHand = nullptr;
    engine::Node* m_pGuideLine = nullptr;
    bool m_bHelpPanelOpen = false;
    // The open help panel (null when none).
    engine::RefPtr<engine::LayerColor> m_pHelpPanel;

    // --- creatures and props
    // The moving creatures and their initial velocities.
    engine::Vector<engine::Node*> m_vAnimals;
    std::vector<engine::Vec2> m_vAnimalSpeeds;
    // The creature the balloon prop carries off.
    engine::RefPtr<engine::Node> m_pUfoTarget;
    // The hourglass slow-down runs; steel rules apply (off while the saw runs).
    bool m_bSlowDown = false;
    bool m_bSteelOn = true;
    // The walls made for edges and the faces made for 3D steel plates, kept for every rebuild.
    engine::Vector<TerrainSurface*> m_vWallTerrains;
    engine::Vector<TerrainSurface*> m_vSteelTerrains;
    // The children each rebuild of the outline makes in the border node, the edge, wall and steel
    // layers and the water node: a rebuild keeps those of the edges it did not change.
    RebuiltChildren m_oBorderPieces, m_oEdgePieces, m_oWallPieces, m_oSteelPieces, m_oWavePieces;
    enum { kBorderPiece = 1, kEdgePiece, kWallPiece, kSteelFacePiece, kWavePiece };  // their kinds
    // Names of border pictures by (theme * 2 + variant) * 2 + steel.
    std::unordered_map<int, std::string> m_mBorderPictures;
    // What the older toy and shield props gathered (nothing reads them).
    engine::Vector<engine::Node*> m_vToyAnimals;
    int m_iShieldCount = 0;

    // --- creatures (HelloWorld_creatures.cpp, HelloWorld_spawn.cpp and the kinds' files)
    // The species table of the level, and every column of the species row being built.
    std::unique_ptr<GCCsvHelper> m_pAnimalCsv;
    std::vector<int> m_vAniRow;
    // Stones (kind 10) and their static holders, index-parallel, in creation order.
    engine::Vector<engine::Node*> m_vStones;
    engine::Vector<engine::Node*> m_vStoneHolders;
    // Shape tag of the next stone holder (1 upward, below the plate-edge band), and those given.
    int m_iStoneShapeTag = 1;
    std::vector<int> m_vStoneShapeTags;
    // Train cars, three per train: leader, second car, third car; the leaders' trail, newest first.
    engine::Vector<engine::Node*> m_vTrainCars;
    std::vector<engine::Vec2> m_vTrainTrail;
    // Respawn templates, one per species present at level start that may come back.
    std::vector<Animal> m_vAnimalTemplates;
    // Next unused start point of the moving creatures and of the stones.
    int m_iAniStartIdx = 0;
    int m_iStoneStartIdx = 0;
    // Kind-11 creatures built, and every third of them (the first, fourth, ...).
    int m_iKind11Count = 0;
    engine::Vector<engine::Node*> m_vMarkedKind11;
    // Seconds in the normal form before a turn and in the special form, as last read.
    int m_iTurnDelayMin = 0;
    int m_iTurnDelayMax = 0;
    int m_iSpecialTimeMin = 0;
    int m_iSpecialTimeMax = 0;
    // Respawn ticks that flashed and were not cancelled; moving creatures built this level; the
    // chain stopped at its limit.
    int m_iNewAniPending = 0;
    int m_iAniCreated = 0;
    bool m_bNewAniHalted = false;
    // Creatures of kinds 3 and 9 (their walk is refreshed by contacts).
    engine::Vector<engine::Node*> m_vPutongAnimals;
    // The ring points of the fence built last.
    std::vector<engine::Vec2> m_vFencePoints;
    // Skunk clouds alive.
    engine::Vector<engine::ParticleSystem*> m_vPiClouds;

    // --- play state
    // Seconds left of the level's limit, and whether the level shows a countdown.
    int m_iTimeLeft = 0;
    bool m_bTimeLimitOn = false;
    // Play is running (not paused, not ended).
    bool m_bPlaying = true;
    // A panel button or the menu's home already led away: later taps are ignored.
    bool m_bButtonsLocked = false;
    // A revive video was started and its return is awaited; the revive popup started it.
    bool m_bWaitVideo = false;
    bool m_bReviveVideo = false;
    // The creature whose hit ended the level (null, or gone from the level, when none).
    engine::RefPtr<engine::Node> m_pDeadAnimal;
    // Seconds left on the revive popup, and its countdown label (null without a popup).
    int m_iReviveCount = 5;
    engine::Node* m_pReviveCountLabel = nullptr;
    // How the level ended: -1 not yet, else the result panel's outcome.
    int m_iOutcome = -1;
    // The level's coins have reached the saved total.
    bool m_bCoinsCredited = false;
    // The final failure has run (it runs once per level).
    bool m_bFinalFailure = false;
    // Id of the coin count-up's sound, and the figure the video bonus's count-up ends on.
    unsigned int m_iCoinSoundId = 0;
    int m_iVideoCoinTarget = 0;
    // Play is frozen after a revival until the next tap.
    bool m_bWaitTapToPlay = false;
    // A tap may skip to the next arcade stage.
    bool m_bTapSkip = false;
    // The older level clear shows the plane in place of the ship (cleared at every level build).
    bool m_bPlaneClear = false;
    // The older level clear has left the scene.
    bool m_bLeftLevel = false;

    // --- layers and nodes (the tree above)
    engine::MotionStreak* m_pBladeStreak = nullptr;
    engine::Layer* m_pFieldLayer = nullptr;
    engine::DrawNode* m_pStrokeNode = nullptr;
    engine::Layer* m_pWallLayer = nullptr;
    engine::Layer* m_pEdgeLayer = nullptr;
    engine::Layer* m_pPlayLayer = nullptr;
    engine::Layer* m_pSteelLayer = nullptr;
    engine::DrawNode* m_pBorderNode = nullptr;
    engine::DrawNode* m_pWaterNode = nullptr;
    engine::Layer* m_pBackLayer = nullptr;
    engine::Layer* m_pOverlayLayer = nullptr;
    // The layer that blocks or dims play while a panel, a failure step or a result is pending.
    engine::RefPtr<engine::Layer> m_pModalLayer;
    // The one-by-one touch listener, removed in onExit.
    engine::RefPtr<engine::EventListenerTouchOneByOne> m_pTouchListener;

  protected:
    HelloWorld();

  private:
    // Leaves for the level map (classic) or the arcade-mode screen through the loading scene.
    void leaveToMap();
    // Replaces the running scene by a new game scene through a 1 s white fade.
    void goToNewGameScene();
    // Stops the layer's actions and timers and every sound effect.
    void stopEverything();
    // A layer that takes every touch, on the running scene at z 1000; gone after `seconds` when > 0.
    void blockTouches(float seconds);
    // Builds the prop bar on this layer (HelloWorld_scenery.cpp).
    void buildPropBar();
    // The play layer's own nodes made anew and the lists of the finished level's nodes emptied, for
    // a level built inside this scene.
    void forgetPlayedLevel();
    // Leaves the level once for `next` through a 1 s white fade, crediting the coins.
    void fadeOutOfLevel(engine::Scene* next);

    // --- result panels
    // The swallowing layer and holder of a panel with the scene file `file` at `panelZ`; the panel,
    // or null (and nothing added) when the file cannot be loaded.
    engine::Node* openResultFrame(const std::string& file, int panelZ);
    // The video coin bonus button, when the interstitial counter stands at 3 and a video is ready.
    void offerVideoBonus(engine::Node* panel);
    // The coin icon's transparent blink.
    void addCoinBlink(engine::Node* panel);
    // Binds the back, `middle` and share buttons.
    void bindResultButtons(engine::Node* panel, const char* middle);
    // The panel's last steps: its height, the rank board, the recording stop, the play layer paused.
    void finishResultFrame(engine::Node* panel);
    // One frame of a count-up of m_iShownGold to `target` over `frames` frames; true once there.
    bool countUpGold(int target, float frames);
    void stopCoinSound();
    // The coins of the arcade run: the saved total's growth since the run began, with this stage's.
    int arcadeRunCoins() const;

    // --- stroke input and cutting
    // Empties the three crossing lists.
    void forgetCrossings();
    // The first touch after a revival lets the creatures, the play layer and the countdown go on.
    void resumeAfterRevival();
    // Ready decorations whose central share holds the point break; any such box breaks the streak.
    void touchDecorations(const engine::Vec2& at);
    // Cancels the stroke at every stone within its reach of the segment from the crossing to the finger.
    void stonesOnStroke(const engine::Vec2& crossing, const engine::Vec2& at);
    // Cuts the plate along the judged chord a-b.
    void cutAlong(const engine::Vec2& a, const engine::Vec2& b);
    // Splits every piece the segment from-to crosses.
    void splitCrossedPieces(const engine::Vec2& from, const engine::Vec2& to);
    // Frees the fenced creatures whose fences the cut left outside the plate.
    void releaseFencesOutsidePlate();
    // The first level's hint for a chord with creatures on both sides; stops the frame update.
    void showBothSidesHint(const engine::Vec2& a, const engine::Vec2& b);

    // The world stepped by update; the scene owns it, the layer keeps it alive while it needs it.
    engine::RefPtr<engine::PhysicsWorld> m_pPhyWorld;
    // The scene createScene made for this layer (compared, never followed).
    const engine::Scene* m_pHomeScene = nullptr;
};
