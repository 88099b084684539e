/*
 * Tests how a single bubble's key, flags, markers, overlays and animations follow each other on a
 * built board. Most tests describe a level as strings of keys in a LevelSpec, pass it to Build and
 * read the bubbles back from the spawner. Bubbles that are to be changed like shots come from
 * Launcher, which uses the current spawner and so comes after Build. Where a tween, a clip or a
 * per-frame update is involved, the test steps the world before it looks.
 */
#include <gtest/gtest.h>

#include "engine/core/Animator.h"
#include "engine/core/Template.h"
#include "support/BoardHarness.h"

namespace hexpop::test {
namespace {

class BubbleObjTest : public BoardHarness {
protected:
    // A launcher bubble of `key`, set up as the queue sets up its bubbles.
    BubbleObj* Launcher(const std::string& key) {
        // The spawner is dereferenced unchecked, so one has to exist before this is called.
        BubbleSpawner& s = *BubbleSpawner::Instance;
        eng::Node* n = eng::Node::Create("ready", s.ReadyBubbleParent.get());
        BubbleObj* b = n->AddComponent<BubbleObj>();
        b->InitData(BUBBLEDATA{key, -1, -1, 1, 0}, true, false);
        return b;
    }
    // Counts the set references among the fourteen marker fields listed here. Overlays such as
    // fx_cloud_obj and the light G_fx_mofa_light are left out, so 0 does not mean that the bubble
    // has no effect nodes. A marker missing from this list would escape the zero checks and upset
    // the child count in the createfx test.
    static int Markers(const BubbleObj* b) {
        int n = 0;
        for (const eng::Ref<eng::Node>* m :
             {&b->fx_skillhuo, &b->fx_skilldian, &b->fx_skillbing, &b->fx_skillmu, &b->fx_skilljiguang,
              &b->fx_zd, &b->fx_mfjz, &b->fx_mfjl, &b->fx_skilljingxiang, &b->fx_ganran_dye_obj,
              &b->fx_zhizhu_obj, &b->fx_tianchong_obj, &b->fx_skill_3skill, &b->fx_skill_4skill}) {
            n += static_cast<bool>(*m);
        }
        return n;
    }
};

TEST_F(BubbleObjTest, BoardEffectBubblesGetTheirMarkerButNotTheFlag) {
    // The keys are looked up by attribute number instead of being written out, so the test does
    // not depend on what the table calls these bubbles.
    const std::string fire = KeyWith(10), zap = KeyWith(11), ice = KeyWith(12), wood = KeyWith(13);
    const std::string laser = KeyWith(32), bomb = KeyWith(20);
    LevelSpec spec;
    spec.bubble = fire + " " + zap + " " + ice + " " + wood + " " + laser + " " + bomb;
    BubbleSpawner& s = Build(spec);
    ASSERT_TRUE(s.BuildError().empty()) << s.BuildError();
    BubbleObj* f = s.GetBubble(0, 0);
    EXPECT_TRUE(f->fx_skillhuo);
    // Marker and flag are separate: a fire bubble placed on the board has only the look, while the
    // shot changed to "L" at the end of this test gets both.
    EXPECT_FALSE(f->skillhuo);
    EXPECT_TRUE(s.GetBubble(0, 1)->fx_skilldian);
    EXPECT_FALSE(s.GetBubble(0, 1)->skilldian);
    EXPECT_TRUE(s.GetBubble(0, 2)->fx_skillbing);
    EXPECT_TRUE(s.GetBubble(0, 3)->fx_skillmu);
    EXPECT_TRUE(s.GetBubble(0, 4)->fx_skilljiguang);
    EXPECT_FALSE(s.GetBubble(0, 4)->skillbbb);
    EXPECT_TRUE(s.GetBubble(0, 5)->fx_zd);
    EXPECT_TRUE(s.GetBubble(0, 5)->skillzhadan) << "a bomb carries its flag from the start";
    // Markers sit nearer the viewer than their bubble.
    EXPECT_LT(f->fx_skillhuo->localPosition().z, 0);
    // SpriteIndex is one less than the table's img, so an img of 1 gives index 0.
    EXPECT_EQ(f->SpriteIndex(), BubbleObjKinds::Instance().Get(fire).img - 1);

    BubbleObj* shot = Launcher("A");
    EXPECT_FALSE(shot->bflyobjstate);
    shot->ChangeTo("L", false);  // the fire booster shot
    EXPECT_TRUE(shot->skillhuo);
    EXPECT_TRUE(shot->fx_skillhuo);
    EXPECT_TRUE(shot->isCheck);
}

TEST_F(BubbleObjTest, HiddenPartsOfAMultiCellBubbleShowNothing) {
    std::string multi;
    for (const std::string& k : DataManager::Instance().dBubble.Keys()) {
        // The conditions run from left to right, so Get is asked only for keys that Find has
        // already confirmed.
        if (!k.empty() && BubbleObjKinds::Instance().Find(k) &&
            BubbleObjKinds::Instance().Get(k).shape == 2 && k != "HBoss") {
            multi = k;
            break;
        }
    }
    ASSERT_FALSE(multi.empty()) << "table Bubble has a shape 2 bubble";
    const std::string fire = KeyWith(10);
    LevelSpec spec;
    // The number after "#" makes a bubble a hidden part, and a key without one gets index 0 and
    // stays visible. The plain KEY stands at (1, 4), and its six neighbours (0, 4), (0, 5), (1,
    // 3), (1, 5), (2, 4) and (2, 5) are its parts. FIRE#2 at (0, 6) belongs to no such group: it
    // is hidden by its index alone.
    spec.bubble = R"(
        .  .  .  .  KEY#1 KEY#1 FIRE#2
         .  .  .  KEY#1 KEY  KEY#1
        .  .  .  .  KEY#1 KEY#1
    )";
    for (auto [from, to] : {std::pair{"FIRE", fire}, std::pair{"KEY", multi}}) {
        // Each search starts again from the front, so the loop ends only because the table's keys
        // do not contain the placeholder words. The "#1" and "#2" suffixes are left in place
        // behind the inserted key.
        for (size_t at; (at = spec.bubble.find(from)) != std::string::npos;)
            spec.bubble.replace(at, std::strlen(from), to);
    }
    BubbleSpawner& s = Build(spec);
    ASSERT_TRUE(s.BuildError().empty()) << s.BuildError();
    BubbleObj* centre = s.GetBubble(1, 4);
    EXPECT_EQ(centre->mBubbleData.i, 0);
    EXPECT_TRUE(centre->render->activeSelf());
    for (const Cell& c : BubbleSpawner::GetAround(1, 4)) {
        BubbleObj* part = s.GetBubble(c.row, c.col);
        ASSERT_NE(part, nullptr);
        EXPECT_NE(part->mBubbleData.i, 0);
        EXPECT_FALSE(part->render->activeSelf()) << "hidden part at " << c.row << ", " << c.col;
        EXPECT_EQ(Markers(part), 0);
    }
    BubbleObj* hiddenFire = s.GetBubble(0, 6);
    EXPECT_FALSE(hiddenFire->render->activeSelf());
    EXPECT_EQ(Markers(hiddenFire), 0) << "a hidden part gets no marker whatever its attributes";
    // Being hidden affects only what is shown; the part still carries the type of its own key.
    EXPECT_EQ(hiddenFire->mType, BubbleObjKinds::Instance().Get(fire).type);
}

TEST_F(BubbleObjTest, ChangeToTheSameKeyChangesNothing) {
    Build(LevelSpec{});
    BubbleObj* b = Launcher("C");
    b->ChangeTo("C", false);
    // A real change sets isCheck, as the fire shot in the first test shows, so false here means
    // that the call stopped before doing anything.
    EXPECT_FALSE(b->isCheck);
    EXPECT_EQ(Markers(b), 0);
}

TEST_F(BubbleObjTest, ElementsAccumulateIntoCombinedMarkers) {
    Build(LevelSpec{});
    struct Step {
        const char* key;  // booster shot keys: L fire, N ice, M lightning, O wood
        int elements;
        bool singles, three, four;
    };
    // All four steps act on the same bubble, so their order matters. One or two elements show
    // their single markers, the third replaces those with the combined marker for three, and the
    // fourth replaces that one with the marker for four.
    const Step steps[] = {
        {"L", 1, true, false, false},
        {"N", 2, true, false, false},
        {"M", 3, false, true, false},
        {"O", 4, false, false, true},
    };
    BubbleObj* b = Launcher("A");
    for (const Step& st : steps) {
        b->ChangeTo(st.key, false);
        EXPECT_EQ(b->ElementCount(), st.elements) << st.key;
        // This asks only whether some single marker is left, not which one, because from three
        // elements on all of them must be gone.
        const bool anySingle = b->fx_skillhuo || b->fx_skillbing || b->fx_skilldian || b->fx_skillmu;
        EXPECT_EQ(anySingle, st.singles) << st.key;
        EXPECT_EQ(static_cast<bool>(b->fx_skill_3skill), st.three) << st.key;
        EXPECT_EQ(static_cast<bool>(b->fx_skill_4skill), st.four) << st.key;
    }
    EXPECT_TRUE(b->skillhuo && b->skillbing && b->skilldian && b->skillmu);
    // The count lives on the spawner, not on the bubble. The "N" step brings it to 1, and the "M"
    // and "O" steps after it leave it there.
    EXPECT_EQ(BubbleSpawner::Instance->skillBingCount, 1) << "an ice shot starts the ice booster count";

    // A boss change clears the elements and their markers.
    b->ChangeTo("A", true);
    EXPECT_EQ(b->ElementCount(), 0);
    EXPECT_EQ(Markers(b), 0);
}

TEST_F(BubbleObjTest, BadgeShotsGetTheirMarkerAndLight) {
    Build(LevelSpec{});
    // Pointers to members let one loop check a different flag and marker for each key.
    struct Case {
        const char* key;
        bool BubbleObj::*flag;
        eng::Ref<eng::Node> BubbleObj::*marker;
        float scale;
    };
    const Case cases[] = {
        {"JZ", &BubbleObj::skilljiang, &BubbleObj::fx_mfjz, 0.64f},
        {"JL", &BubbleObj::skilljingling, &BubbleObj::fx_mfjl, 0.8f},
        {"BB", &BubbleObj::skillzhadan, &BubbleObj::fx_zd, 0.64f},
    };
    for (const Case& c : cases) {
        // Each case takes a fresh bubble, so a flag or marker left by the previous key cannot make
        // the next one pass.
        BubbleObj* b = Launcher("B");
        b->ChangeTo(c.key, false);
        EXPECT_TRUE(b->*c.flag) << c.key;
        ASSERT_TRUE(b->*c.marker) << c.key;
        EXPECT_FLOAT_EQ((b->*c.marker)->localScale().x, c.scale) << c.key;
        // The light is a node of its own beside the marker, and Markers does not count it.
        EXPECT_TRUE(b->G_fx_mofa_light) << c.key;
    }
    BubbleObj* bomb = Launcher("B");
    bomb->ChangeTo("BB", false);
    EXPECT_FLOAT_EQ(bomb->fx_zd->localPosition().x, 0.3f);
    EXPECT_NEAR(bomb->render->localPosition().y, 0.05f, 1e-6) << "BB lifts its sprite";
    BubbleObj* elf = Launcher("B");
    elf->ChangeTo("JL", false);
    EXPECT_FALSE(elf->render->activeSelf()) << "JL hides its sprite";
}

TEST_F(BubbleObjTest, DoorsStartInTheirStateAndToggle) {
    LevelSpec spec;
    spec.bubble = "A B";
    // The sub layer lines up with the bubble layer cell by cell: "Men" lies on A and "Men1" on B.
    spec.sub = "Men Men1";
    BubbleSpawner& s = Build(spec);
    BubbleObj* closed = s.GetBubble(0, 0);
    BubbleObj* open = s.GetBubble(0, 1);
    EXPECT_FALSE(closed->bMenOpen);
    EXPECT_TRUE(open->bMenOpen);
    // The variable names give the starting state only. With false as first argument SubDoor
    // toggles, so the door that starts closed goes open, closed, open over the three passes, and
    // the other one does the opposite.
    const bool expectClosed[] = {true, false, true};
    for (bool c : expectClosed) {
        closed->SubDoor(false, false);
        open->SubDoor(false, false);
        EXPECT_EQ(closed->bMenOpen, c);
        EXPECT_EQ(open->bMenOpen, !c);
    }
    // An opening request opens whatever the state; a bubble without a door ignores it.
    open->SubDoor(true, false);
    // The three toggles left this door closed, so the request has a real change to make here.
    EXPECT_TRUE(open->bMenOpen);
    BubbleObj* plain = Launcher("A");
    plain->SubDoor(false, false);
    EXPECT_FALSE(plain->bMenOpen);
}

TEST_F(BubbleObjTest, OverlaysAreChildrenInFrontOfTheBubble) {
    LevelSpec spec;
    spec.bubble = "A B C D";
    spec.sub = "S L Suo YunDian";
    BubbleSpawner& s = Build(spec);
    // Slot c belongs to the c-th key of spec.sub: "S" fills fx_cloud_obj, "L" fx_lian_obj, "Suo"
    // fx_suo_obj and "YunDian" fx_DianDian_obj. The two lists have to stay in the same order.
    const eng::Ref<eng::Node> BubbleObj::*slots[] = {&BubbleObj::fx_cloud_obj, &BubbleObj::fx_lian_obj,
                                                     &BubbleObj::fx_suo_obj, &BubbleObj::fx_DianDian_obj};
    for (int c = 0; c < 4; ++c) {
        BubbleObj* b = s.GetBubble(0, c);
        eng::Node* o = (b->*slots[c]).get();
        ASSERT_NE(o, nullptr) << c;
        EXPECT_EQ(o->parent(), b->node());
        // The position is relative to the bubble, so z -1 keeps the overlay nearer the viewer
        // wherever the bubble moves.
        EXPECT_EQ(o->localPosition(), eng::Vec3(0, 0, -1));
    }
}

TEST_F(BubbleObjTest, LauncherColourRefreshKeepsSkillShots) {
    LevelSpec spec;
    spec.bubble = "A A B";
    BubbleSpawner& s = Build(spec);
    struct Case {
        int attributes;
        bool kept;
    };
    // Attributes 15, 10 and 20 must survive the refresh with their key unchanged, while 30 and 0
    // give way to a colour of the level.
    for (Case c : {Case{15, true}, Case{10, true}, Case{20, true}, Case{30, false}, Case{0, false}}) {
        const std::string key = KeyWith(c.attributes);
        BubbleObj* b = Launcher(key);
        b->ReadyBubbleChange();
        if (c.kept) {
            EXPECT_EQ(b->mBubbleData.key, key) << "attributes " << c.attributes;
        } else {
            const std::string& k = b->mBubbleData.key;
            const auto& chance = LevelManager::Instance().gemSpawnChance;
            // Which colour comes out is not fixed, so the test accepts any key among the level's
            // spawn chances. It does not ask for a key different from the old one.
            EXPECT_TRUE(std::any_of(chance.begin(), chance.end(), [&](auto& o) { return o.key == k; }))
                << "attributes " << c.attributes << " became " << k;
            // The type has to be updated along with the key, or the bubble would go on matching as
            // its former colour.
            EXPECT_EQ(b->mType, BubbleObjKinds::Instance().Get(k).type);
        }
    }
    (void)s;
}

TEST_F(BubbleObjTest, ColourChangerTakesAnotherPresentColour) {
    LevelSpec spec;
    spec.bubble = "A1 B C";
    spec.colours = {{"A", 1}, {"B", 1}, {"C", 1}};
    BubbleSpawner& s = Build(spec);
    BubbleObj* changer = s.GetBubble(0, 0);
    // The new colour is picked at random, so the change is repeated to give a wrong pick a chance
    // to show.
    for (int k = 0; k < 20; ++k) {
        // Each change alters which colours the board holds, so this runs again before the next
        // one.
        s.GetBubbleShow();
        // This has to be a copy: ChangeToRandom overwrites the key, and a reference would compare
        // the new key with itself.
        const std::string before = changer->mBubbleData.key;
        // Cleared so that the true expected below can only come from this round's change.
        changer->isCheck = false;
        changer->ChangeToRandom();
        const std::string& after = changer->mBubbleData.key;
        EXPECT_TRUE(changer->isCheck);
        EXPECT_NE(after, before);
        // Only the colour letter may change and the "1" behind it stays, as in "A1" to "B1". The
        // size is asserted first because the next check reads the second character.
        ASSERT_EQ(after.size(), 2u);
        EXPECT_EQ(after[1], '1');
        EXPECT_EQ(changer->mType, BubbleObjKinds::Instance().Get(after).type);
    }
}

TEST_F(BubbleObjTest, FillBubbleShowsOneOfTheLevelsBarrels) {
    const std::string fill = KeyWith(31);
    LevelSpec spec;
    spec.bubble = fill;
    spec.gang[1] = 1;  // Gang2
    spec.gang[4] = 1;  // Gang5
    BubbleSpawner& s = Build(spec);
    BubbleObj* b = s.GetBubble(0, 0);
    EXPECT_TRUE(b->isTianChong);
    // Barrel numbers are not simply the gang index plus one: gang[1] gives 2, but gang[4] gives 4.
    // The fill marker test further down has gang[0] as barrel 1 and gang[3] as barrel 3.
    EXPECT_EQ(b->ganList, (std::vector<int>{2, 4}));
    for (int k = 0; k < 10; ++k) {
        // The draw is repeated because a single one could land on a valid barrel by luck.
        b->tianchongRandom();
        EXPECT_TRUE(b->iTianChongIndex == 2 || b->iTianChongIndex == 4) << b->iTianChongIndex;
    }
}

TEST_F(BubbleObjTest, GridBubblesNeverTurnUnlessFalling) {
    LevelSpec spec;
    spec.bubble = "A B";
    BubbleSpawner& s = Build(spec);
    BubbleObj* still = s.GetBubble(0, 0);
    BubbleObj* falling = s.GetBubble(0, 1);
    // The flag is set by hand and nothing really falls, so the two bubbles differ only in isFall.
    falling->isFall = true;
    still->node()->SetLocalRotation(30);
    falling->node()->SetLocalRotation(30);
    // The rotation is put back by the per-frame update, not by SetLocalRotation, so one step has
    // to pass before it can be read.
    world().Step();
    EXPECT_EQ(still->node()->localRotation(), 0);
    EXPECT_EQ(falling->node()->localRotation(), 30);
}

TEST_F(BubbleObjTest, SetBubbleAndResetPosPutABubbleOnItsCell) {
    BubbleSpawner& s = Build(LevelSpec{});
    BubbleObj* b = Launcher("D");
    // The bubble starts under the launcher's parent. SetBubble has to enter it in the spawner's
    // grid and write the cell into its own data, and both are checked.
    b->SetBubble(3, 4);
    EXPECT_EQ(s.GetBubble(3, 4), b);
    EXPECT_EQ(b->mBubbleData.row, 3);
    EXPECT_EQ(b->mBubbleData.col, 4);
    // The tween would take a second, so it is still running when ResetPos is called. Left alive,
    // it would pull the bubble off its cell in the next step.
    eng::DOMove(b->node(), {5, 5, 0}, 1.0f);
    b->ResetPos();
    world().Step();
    const eng::Vec3 a = s.GetSquare(3, 4)->position();
    // Only x and y come from the square; a bubble on its cell has z -10 whatever the square's own
    // z is.
    EXPECT_EQ(b->node()->position(), eng::Vec3(a.x, a.y, -10)) << "the running tween was stopped";
}

TEST_F(BubbleObjTest, BBBHasNoSprite) {
    Build(LevelSpec{});
    BubbleObj* b = Launcher("BBB");
    // The step lets a removal that waits for the end of the frame take effect before the reference
    // is read.
    world().Step();
    EXPECT_FALSE(b->render);
    EXPECT_EQ(b->SpriteIndex(), -1);
}

TEST_F(BubbleObjTest, EveryBubbleTemplateIsSoundAndHasItsClips) {
    Build(LevelSpec{});
    struct Case {
        const char* path;
        std::vector<const char*> clips;
    };
    // An empty clip list means that only the template itself is checked. A template path added to
    // BubbleObj is covered only once it is listed here.
    const Case cases[] = {
        {BubbleObj::fx_skill_fire, {}},
        {BubbleObj::fx_skill_zap, {}},
        {BubbleObj::fx_skill_ice, {}},
        {BubbleObj::fx_skill_wood, {}},
        {BubbleObj::bombBubble, {}},
        {BubbleObj::fx_zd_obj, {}},
        {BubbleObj::fx_mfjz_obj, {}},
        {BubbleObj::fx_mfjl_obj, {}},
        {BubbleObj::fx_jingxian, {}},
        {BubbleObj::fx_ganran_dye, {}},
        {BubbleObj::fx_zhizhu, {"static", "pose1", "pose2", "attack", "remove"}},
        {BubbleObj::fx_tianchong, {}},
        {BubbleObj::fx_skill_3, {}},
        {BubbleObj::fx_skill_4, {}},
        {BubbleObj::fx_mofa_light, {}},
        {BubbleObj::fx_mofa_elf_select, {}},
        {BubbleObj::fx_cloud, {}},
        {BubbleObj::fx_lian, {}},
        {BubbleObj::fx_suo, {}},
        {BubbleObj::fx_dost, {"anim1", "anim2", "anim3", "anim4"}},
        {BubbleObj::SubMen, {"open_static", "close_static", "open", "close"}},
        {BubbleObj::fx_ganran, {}},
        {BubbleObj::DownBubble_energy_glow, {}},
        {BubbleObj::fx_jingxiang_remove, {"add"}},
        {BubbleObj::fx_flyobj, {"elfin_ready", "elfin_Fly", "elfin_hit", "elfin_Static"}},
        {BubbleObj::fx_bianse, {}},
        {BubbleObj::fx_prop4, {}},
        {BubbleObj::fx_prop5, {}},
        {BubbleObj::fx_prop6, {}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> errors = eng::Template::Check(c.path);
        EXPECT_TRUE(errors.empty()) << c.path << ": " << (errors.empty() ? "" : errors.front());
        if (c.clips.empty()) continue;
        eng::Node* n = eng::Instantiate(c.path, nullptr);
        ASSERT_NE(n, nullptr) << c.path;
        // The animator is looked for on the root node of the instance, so a template with clips
        // must carry it there and not on a child.
        const eng::Animator* a = n->GetComponent<eng::Animator>();
        ASSERT_NE(a, nullptr) << c.path;
        for (const char* clip : c.clips)
            EXPECT_NE(a->data()->Clip(clip), nullptr) << c.path << " clip " << clip;
    }
}

TEST_F(BubbleObjTest, DoorClipsFollowTheDoorState) {
    LevelSpec spec;
    spec.bubble = "A B";
    spec.sub = "Men Men1";
    BubbleSpawner& s = Build(spec);
    const eng::Animator* closed = s.GetBubble(0, 0)->SubMenObj->GetComponent<eng::Animator>();
    const eng::Animator* open = s.GetBubble(0, 1)->SubMenObj->GetComponent<eng::Animator>();
    ASSERT_NE(closed, nullptr);
    ASSERT_NE(open, nullptr);
    // The waiting clips are named after the move that comes next, not after the state: a closed
    // door rests in "open_static" and an open one in "close_static".
    EXPECT_EQ(closed->currentClip(), "open_static");
    EXPECT_EQ(open->currentClip(), "close_static");
    // The door state flips within this call, as the toggle test above shows, while the clip
    // follows later. State and clip may therefore disagree for a while.
    s.GetBubble(0, 0)->SubDoor(false, false);
    s.GetBubble(0, 1)->SubDoor(false, false);
    // The toggle waits for the end of the current pass of the waiting pose.
    RunSeconds(1.1);
    EXPECT_EQ(closed->currentClip(), "open");
    EXPECT_EQ(open->currentClip(), "close");
}

TEST_F(BubbleObjTest, MirrorTakingAColourFlashesOnceAndLosesItsMarker) {
    const std::string mirror = KeyWith(2);
    LevelSpec spec;
    spec.bubble = mirror;
    BubbleSpawner& s = Build(spec);
    BubbleObj* b = s.GetBubble(0, 0);
    ASSERT_TRUE(b->fx_skilljingxiang);
    b->ChangeTo("C", false);
    EXPECT_FALSE(b->fx_skilljingxiang);
    // A raw pointer is enough because the node is hidden, not destroyed, when its clip ends; it is
    // read again after the wait.
    eng::Node* flash = b->obj_fx_jingxiang_remove.get();
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->activeSelf());
    EXPECT_EQ(flash->GetComponent<eng::Animator>()->currentClip(), "add");
    // World positions are compared, so the check holds whether or not the flash is a child of the
    // bubble.
    EXPECT_LT(flash->position().z, b->node()->position().z) << "in front of the bubble";
    RunSeconds(0.6);
    EXPECT_FALSE(flash->activeSelf()) << "hidden when add ends";
    EXPECT_EQ(b->mType, BubbleObjKinds::Instance().Get("C").type);
}

TEST_F(BubbleObjTest, ArrivalEffectsArePlacedBehindTheShotAndExpire) {
    BubbleSpawner& s = Build(LevelSpec{});
    BubbleObj* b = Launcher("A");
    // Children are numbered from 0, so the count taken before the change is also the index of the
    // effect added by it: with 2 children before, the new one is Child(2).
    const size_t before = s.FXParent->ChildCount();
    b->ChangeTo("BB", false);
    RunSeconds(0.1);
    ASSERT_EQ(s.FXParent->ChildCount(), before + 1);
    eng::Node* fx = s.FXParent->Child(before);
    EXPECT_EQ(fx->name(), "fx_prop4");
    // A larger z is farther from the viewer, so the effect lies behind its shot.
    EXPECT_FLOAT_EQ(fx->position().z, b->node()->position().z + 10);
    RunSeconds(10.0);
    EXPECT_EQ(s.FXParent->ChildCount(), before) << "gone after its 10 s";
    // By now 10.1 s have passed since the change, so the effect has expired and fx must no longer
    // be used. Only the shot is looked at.
    EXPECT_TRUE(b->node()->activeInHierarchy()) << "an arrival effect never removes its shot";
}

TEST_F(BubbleObjTest, SpiderAndDotKeepTheirIdleAnimations) {
    const std::string spider = KeyWith(30);
    LevelSpec spec;
    spec.bubble = spider + " A";
    spec.sub = ". YunDian";
    BubbleSpawner& s = Build(spec);
    const eng::Animator* legs = s.GetBubble(0, 0)->fx_zhizhu_obj->GetComponent<eng::Animator>();
    const eng::Animator* dot = s.GetBubble(0, 1)->fx_DianDian_obj->GetComponent<eng::Animator>();
    EXPECT_EQ(legs->currentClip(), "static");
    // The dot's clip is one of four, so the test notes which one it got and then requires that
    // same clip at each later look.
    const std::string idle = dot->currentClip();
    EXPECT_TRUE(idle == "anim1" || idle == "anim2" || idle == "anim3" || idle == "anim4") << idle;
    for (int k = 0; k < 8; ++k) {
        RunSeconds(1.0);
        const std::string c = legs->currentClip();
        EXPECT_TRUE(legs->isPlaying()) << "the spider always plays its next pose";
        // The template also has "attack" and "remove", but a spider that is left alone may show
        // neither of them.
        EXPECT_TRUE(c == "static" || c == "pose1" || c == "pose2") << c;
        EXPECT_EQ(dot->currentClip(), idle);
    }
}

TEST_F(BubbleObjTest, FillMarkerShowsTheNumberOfItsBarrel) {
    const std::string fill = KeyWith(31);
    LevelSpec spec;
    spec.bubble = fill;
    spec.gang[0] = spec.gang[3] = 1;  // barrels 1 and 3
    BubbleSpawner& s = Build(spec);
    BubbleObj* b = s.GetBubble(0, 0);
    for (int k = 0; k < 6; ++k) {
        // The skin's name is the barrel number as text, so barrel 3 needs skin "3". The check
        // comes before the new draw, so the first pass covers the marker made with the board and
        // the later ones cover each redraw.
        EXPECT_EQ(b->fx_tianchong_obj->GetComponent<eng::Animator>()->skin(),
                  std::to_string(b->iTianChongIndex));
        b->tianchongRandom();
    }
}

TEST_F(BubbleObjTest, CreatefxRestoresTheMarkersOfACopiedShot) {
    Build(LevelSpec{});
    struct Case {
        const char* name;
        bool huo, bing, dian, mu;
        bool single, three, four;
    };
    // The flags are written directly, without ChangeTo, so no marker exists until createfx builds
    // them from the flags. One or two elements give single markers; three or four give one
    // combined marker.
    const Case cases[] = {
        {"ice only", false, true, false, false, true, false, false},
        {"fire and ice", true, true, false, false, true, false, false},
        {"three elements", true, true, true, false, false, true, false},
        {"four elements", true, true, true, true, false, false, true},
    };
    for (const Case& c : cases) {
        BubbleObj* b = Launcher("A");
        b->skillhuo = c.huo;
        b->skillbing = c.bing;
        b->skilldian = c.dian;
        b->skillmu = c.mu;
        b->skillzhadan = true;
        b->createfx();
        b->createfx();  // a second call adds nothing
        // A set flag alone is not enough: with three elements skillbing is true, but its single
        // marker must be absent because the combined one stands for it.
        EXPECT_EQ(static_cast<bool>(b->fx_skillbing), c.single && c.bing) << c.name;
        EXPECT_EQ(static_cast<bool>(b->fx_skillhuo), c.single && c.huo) << c.name;
        EXPECT_EQ(static_cast<bool>(b->fx_skill_3skill), c.three) << c.name;
        EXPECT_EQ(static_cast<bool>(b->fx_skill_4skill), c.four) << c.name;
        EXPECT_TRUE(b->fx_zd) << c.name;
        // A reference holds one node, so a marker built twice would not show in Markers, but it
        // would show as an extra child. For "fire and ice" the markers are fire, ice and bomb,
        // which makes 4 children with the sprite.
        EXPECT_EQ(b->node()->ChildCount(), 1u + Markers(b))
            << c.name << ": one child per marker besides the sprite";
    }
}

TEST_F(BubbleObjTest, UnderlaySkinsFollowTheirKey) {
    LevelSpec spec;
    spec.bubble = "A B C D";
    spec.down = "MF1 MF2 MF3 MF4";
    BubbleSpawner& s = Build(spec);
    for (int c = 0; c < 4; ++c) {
        const eng::Animator* a = s.GetBubble(0, c)->DownBubble_energy_glowObj->GetComponent<eng::Animator>();
        ASSERT_NE(a, nullptr);
        // Columns count from 0 and skins from 1, so "MF1" in column 0 must show "skill1".
        EXPECT_EQ(a->skin(), "skill" + std::to_string(c + 1));
    }
}

}  // namespace
}  // namespace hexpop::test
