#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/bubbles/BubbleObjKinds.h"
#include "game/data/BUBBLEDATA.h"

namespace hexpop {

// One bubble: its level record, its kind from the "Bubble" table, the state flags the removal
// rules read and write, and the markers and overlays drawn with it. The sprite is carried by
// the child named "render"; markers and overlays are children made from effect templates.
class BubbleObj : public eng::Behaviour {
public:
    // Effect templates (content paths).
    static constexpr const char* fx_skill_fire = "Prefabs/Bubble/fx_skill_fire";
    static constexpr const char* fx_skill_zap = "Prefabs/Bubble/fx_skill_zap";
    static constexpr const char* fx_skill_ice = "Prefabs/Bubble/fx_skill_ice";
    static constexpr const char* fx_skill_wood = "Prefabs/Bubble/fx_skill_wood";
    static constexpr const char* bombBubble = "Prefabs/Bubble/bombBubble";
    static constexpr const char* fx_zd_obj = "Prefabs/Bubble/fx_zd_obj";
    static constexpr const char* fx_mfjz_obj = "Prefabs/Bubble/fx_mfjz_obj";
    static constexpr const char* fx_mfjl_obj = "Prefabs/Bubble/fx_mfjl_obj";
    static constexpr const char* fx_jingxian = "Prefabs/Bubble/fx_jingxian";
    static constexpr const char* fx_ganran_dye = "Prefabs/Bubble/fx_ganran_dye";
    static constexpr const char* fx_zhizhu = "Prefabs/Bubble/fx_zhizhu";
    static constexpr const char* fx_tianchong = "Prefabs/Bubble/fx_tianchong";
    static constexpr const char* fx_skill_3 = "Prefabs/Bubble/fx_skill_3";
    static constexpr const char* fx_skill_4 = "Prefabs/Bubble/fx_skill_4";
    static constexpr const char* fx_mofa_light = "Prefabs/Bubble/fx_mofa_light";
    static constexpr const char* fx_mofa_elf_select = "Prefabs/Bubble/fx_mofa_elf_select";
    static constexpr const char* fx_cloud = "Prefabs/Bubble/fx_cloud";
    static constexpr const char* fx_lian = "Prefabs/Bubble/fx_lian";
    static constexpr const char* fx_suo = "Prefabs/Bubble/fx_suo";
    static constexpr const char* fx_dost = "Prefabs/Bubble/fx_dost";
    static constexpr const char* SubMen = "Prefabs/Bubble/SubMen";
    static constexpr const char* fx_ganran = "Prefabs/Bubble/fx_ganran";
    static constexpr const char* DownBubble_energy_glow = "Prefabs/Bubble/DownBubble_energy_glow";
    static constexpr const char* fx_jingxiang_remove = "Prefabs/Bubble/fx_jingxiang_remove";
    static constexpr const char* fx_flyobj = "Prefabs/Bubble/fx_flyobj";
    static constexpr const char* fx_bianse = "Prefabs/Bubble/fx_bianse";
    static constexpr const char* fx_prop4 = "Prefabs/Bubble/fx_prop4";
    static constexpr const char* fx_prop5 = "Prefabs/Bubble/fx_prop5";
    static constexpr const char* fx_prop6 = "Prefabs/Bubble/fx_prop6";

    // The boss's key, the health an effect hit takes and the throttle of its scared sound (ms).
    static constexpr const char* kBossKey = "HBoss";
    static constexpr int kBossSkillHit = 5;
    static constexpr int kBossScaredInterval = 300;

    // Seconds of the colour-change flash and of a booster shot's arrival effect.
    static constexpr float kBianseSeconds = 1.0f;
    static constexpr float kArrivalSeconds = 10.0f;

    // --- identity ---------------------------------------------------------------------------
    BUBBLEDATA mBubbleData;
    int mType = 0;

    // --- shared state flags -----------------------------------------------------------------
    bool isCheck = false;             // visited by the current search, or changed during this shot
    bool isReadyRemove = false;       // in the group matched by the current shot
    bool isRemove = false;            // removal has started
    bool isFall = false;              // detached and falling
    bool isAddScore = true;           // own score still to be added
    bool bflyobjstate = false;        // a level bubble (leaves Bubbles when removed)
    bool bflyobjstatePeople = false;  // the flying elf

    // --- effect flags -----------------------------------------------------------------------
    bool skillhuo = false;       // fire
    bool skillmu = false;        // wood
    bool skilldian = false;      // lightning
    bool skillbing = false;      // ice
    bool skillbbb = false;       // laser
    bool skillzhadan = false;    // bomb
    bool skilljingling = false;  // magic elf
    bool skilljiang = false;     // magic arrow

    // --- removal causes ---------------------------------------------------------------------
    bool isRemoveBy2he = false;
    bool isRemoveBy3he = false;
    bool isRemoveBy4he = false;
    bool isRemoveByShangdian = false;  // lightning
    bool isRemoveByMuQiu = false;      // wood
    bool isRemoveByJingling = false;   // magic elf
    bool isRemoveByBing = false;       // ice
    bool isRemoveByHuo = false;        // fire
    bool isRemoveByTiechi = false;     // spikes
    bool isRemoveByzhadan = false;     // bomb
    bool isRemoveBybbb = false;        // laser
    bool isRemoveByJian = false;       // arrow
    bool isRemoveByDBHUO = false;

    // --- other state ------------------------------------------------------------------------
    int iRemoveIndex = 0;  // ring number in the matched group
    float skill3heTime = 1.3f;
    float skill3hebgTime = 2.67f;
    float skill4heTime = 1.3f;
    bool isTianChong = false;
    int iTianChong = 1;
    int iTianChongIndex = 0;   // barrel number 1..4 a fill bubble shows
    std::vector<int> ganList;  // barrel numbers a fill bubble may show
    int iDownType = 0;         // energy underlay kind 1..4
    bool bMenOpen = false;     // door state
    bool fxCloudIsRemove = false;
    bool fxganranIsRemove = false;
    bool isSuoZhe = true;
    bool b_BossHuangChong = false;
    bool BbossInit = false;
    bool bwin100fen = false;
    bool bmuBoss5 = true;

    // --- presentation instances (children made from the templates above) ---------------------
    eng::Ref<eng::Node> render;
    eng::Ref<eng::Node> fx_skillhuo, fx_skilldian, fx_skillbing, fx_skillmu, fx_skilljiguang, fx_zd, fx_mfjz,
        fx_mfjl, fx_skilljingxiang, fx_ganran_dye_obj, fx_zhizhu_obj, fx_tianchong_obj, fx_skill_3skill,
        fx_skill_4skill, G_fx_mofa_light, fx_mofa_elf_selectObj;
    eng::Ref<eng::Node> fx_cloud_obj, fx_lian_obj, fx_suo_obj, fx_DianDian_obj, SubMenObj, fx_ganran_obj,
        DownBubble_energy_glowObj, obj_fx_jingxiang_remove, fx_flyobj_;

    // --- set-up -----------------------------------------------------------------------------
    // Becomes kind data.key at data's cell. A launcher bubble passes isReadyBubble; bBossHuang
    // tells a boss level's layout bubbles from shots.
    void InitData(const BUBBLEDATA& data, bool isReadyBubble, bool bBossHuang);
    // Becomes the flying elf of a flying-elf level.
    void InitDataFly(const BUBBLEDATA& data);
    // The flying elf's figure (fx_flyobj_): gets ready to fly ("elfin_ready" once; false, and
    // onEnd never runs, when the figure cannot play it), flies ("elfin_Fly"), lands
    // ("elfin_hit" once, then "elfin_Static"), idles or keeps flying (both looped).
    bool FlyReady(std::function<void()> onEnd);
    void Fly2();
    void BubbleFlyAnimationFlyStop();
    void BubbleFlyAnimationStatic();
    void BubbleFlyAnimationflying();
    // Puts the overlay named by a top-layer key on this bubble ("S", "L", "Suo", "YunDian",
    // "Men", "Men1"); other keys put nothing.
    void InitTop(const BUBBLEDATA& data);
    // Puts the energy underlay of a bottom-layer key ("MF1".."MF4") under this bubble.
    void InitDown(const BUBBLEDATA& data);
    // Enters this bubble in the grid at (row, col).
    void SetBubble(int row, int col);
    // Stops any tween on the bubble and puts it exactly on its cell at the settled depth.
    void ResetPos();

    // --- changes ----------------------------------------------------------------------------
    // Turns this bubble into kind `key` in place; elemental effects accumulate across calls.
    void ChangeTo(const std::string& key, bool bBossChange);
    // Turns a colour-changing bubble into another colour present on the board.
    void ChangeToRandom();
    // Refreshes a launcher bubble's colour unless it carries a skill attribute.
    void ReadyBubbleChange();
    // Re-creates the marker of every effect flag that is set and has none.
    void createfx();
    // A fill bubble picks the barrel it shows.
    void tianchongRandom();

    // --- overlay animation ------------------------------------------------------------------
    // Door: on creation (binit) shows the waiting pose of its state; later calls close an open
    // door when bopen is false and open it otherwise.
    void SubDoor(bool bopen, bool binit);
    // Dot: loops one of its four idle animations, chosen at random.
    void Switchdost(eng::Node* obj);
    // Spider: plays AniName once, then idles on random poses for as long as it lives.
    void SwitchZhiZhu(eng::Node* obj, const std::string& AniName);

    // Plays an effect template at the bubble for fxtime seconds under the effect layer; with
    // isRemove the bubble is destroyed once the effect is placed.
    void PlayFX(const char* obj, float fxtime, bool isRemove);

    // --- removal ----------------------------------------------------------------------------
    // The one way a bubble leaves the board: out of the grid into the removal area, then its
    // effect, score and pop (isFallBubble: it fell into a barrel and goes at once). A bubble
    // already removing ignores the call. bskill lets the call damage a boss; bboss3Kill lets
    // the pop hit a boss next to it.
    void RemoveBubble(bool isFallBubble, float delaytime, bool bskill, bool bboss3Kill);
    // Adds this bubble's score to the level with a popup at the bubble (unless its score was
    // added in bulk, or on a boss level).
    void AddScore(int score);
    // Leaves the grid and falls under physics towards the barrels.
    void FallBubble(bool bisFlyLevel);
    // Sends the energy of a removed underlay of kind iDownType to its barrel; runs on after
    // the bubble is gone.
    void AddMofaball(int iDownType);
    // Magic arrow: its fading trail while it flies, and the removal of its light effect.
    void addfx_mofajian_remove();
    void DelG_fx_mofa_light();
    // A leftover shot of a won level: launched upwards, it bursts after a moment and scores.
    void GameOverShootBubble(int ivelocity, int ivelocityCount);

    // --- rules of other bubble kinds that the removal calls -----------------------------------
    // Fires this bubble's own effect (fire, lightning, ice, wood, bomb, laser, element mixes).
    void checkSkill();
    // The area removals of fire, lightning, ice, wood, bomb and laser, centred on this
    // bubble's cell; each computes its area once, when it is called.
    void RemoveHuo();
    void RemoveShandian();
    void RemoveBing();
    void RemoveMu();
    void RemoveZhadan();
    void RemoveBongbongbong();
    // One wood removal of obj after fdelay; a boss only takes damage the first time this wood
    // bubble reaches it.
    void RemoveBoss5mu(BubbleObj* obj, float fdelay);
    // The effects of a bubble carrying two (one after the other), three and four elements.
    void FireTwoElements();
    void Remove3Skill();
    void Remove4Skill();
    // The bubble and its element and laser markers vanish at once.
    void scaleFX();
    // The magic elf's selection marker on this bubble.
    void fx_mofa_elf_selectFunc();
    // Clears this bubble's cloud / spider web; both after `time` seconds.
    void PlayRemoveCloud();
    void PlayRemoveGanran();
    void PlayRemoveGround(float time);
    // Releases this bubble's dot towards another bubble.
    void diandian();
    // Dyes this bubble and the cells around it (a random colour for an empty key).
    void Ranse(const std::string& changeKey);
    // The dye splash of colour type 1..5 on this bubble, and this bubble's own dye finish.
    void PlayRanse(int type);
    void PlayRanseRemove();
    // Removes this bubble's lock only (the bubble stays).
    void removesuo();
    // Puts a spider web on this bubble (nothing when it has one).
    void AddTop();
    // From this spider, sends a web to obj.
    void PlayZhiZhuSi(BubbleObj* obj);
    // --- the boss (boss levels) ----------------------------------------------------------------
    // The first neighbouring cell (in GetAround order) holding a part of the boss, or null.
    eng::Node* bGetBoss();
    // A boss next to this bubble loses iNumber health (and the hit scores iNumber).
    void CheckBoosCutHp(int iNumber);
    // The boss figure plays AniName (once, then its idle loop; "idle" loops at once); nothing
    // without a figure. bboss changes nothing.
    void SwitchAniMax(eng::Node* obj, const std::string& AniName, bool bboss);
    // The rebuild's shuffle of this layout bubble: a colour kind gets another colour of its
    // family (key, kind and picture only), a gem or booster-shot key another key of its family
    // (ChangeTo with the boss change); any other kind stays.
    void Boss3Change();

    // --- queries ----------------------------------------------------------------------------
    const BubbleObjKinds::Kind& kind() const;
    // Number of elemental flags set (fire, wood, lightning, ice).
    int ElementCount() const;
    // Index into the board's sprite list shown by the sprite child (-1: none).
    int SpriteIndex() const { return spriteIndex_; }
    bool HasDoor() const { return static_cast<bool>(SubMenObj); }

    // Defined out of line, so that making one is not preceded by zeroing the whole object
    // (every member has its initializer).
    BubbleObj();

    void Awake() override;
    void Update() override;

private:
    // A child made from a template at local (0, 0, -nearer).
    eng::Node* SpawnChild(const char* tmpl, float nearer);
    static void Kill(eng::Ref<eng::Node>& obj);
    void ShowSprite(int index);
    void HideSprite();
    void DestroySprite();
    // Sets mType and the sprite from the key's row.
    void ApplyKind(const BubbleObjKinds::Kind& k);
    void AddElementMarkers();
    void CollapseElementMarkers();
    // The boss under RemoveBubble: true when its removal goes on (the level is won, and the
    // scared sound plays); before that it stays, and a bskill call takes kBossSkillHit health.
    bool RemoveBoss(bool bskill);
    // The timed part of a removal: effect, score and pop, after delaytime.
    eng::Task RemoveBubbleSequence(float delaytime, bool bboss3Kill);
    // Becomes a dynamic body under the fall layer (the state of every falling bubble).
    void MakeFallingBody();
    void KillEffectMarkers();

    int spriteIndex_ = -1;
};

}  // namespace hexpop
