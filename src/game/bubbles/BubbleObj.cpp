/*
 * Keeps one bubble's record, flags, sprite, markers and overlays in step while it is set up and
 * changed in play. InitData and ChangeTo both look the key up in BubbleObjKinds and take type,
 * picture and attribute from that row, while InitTop and InitDown add layers in slots of their
 * own. Awake has to run first, because it supplies the "render" child that carries the picture.
 * The skill flags record which effects the bubble has gained; ChangeTo and createfx make markers
 * to match them, and three or more elements share one combined marker.
 */
#include "game/bubbles/BubbleObj.h"

#include "engine/core/Rng.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Tween.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObjFx.h"
#include "game/data/LevelManager.h"

namespace hexpop {

namespace {

// Marker depths: how much nearer the viewer than the bubble each marker sits.
constexpr float kFireNearer = 3;
// Two element markers can show at once, so their depths differ: lightning at 5 is in front of wood
// at 4, fire at 3 and ice at 2.
constexpr float kZapNearer = 5;
constexpr float kIceNearer = 2;
constexpr float kWoodNearer = 4;
constexpr float kLaserNearer = 3;
constexpr float kMarkerNearer = 1;
// May equal the ice depth, because CollapseElementMarkers kills the single markers before it makes
// the combined one.
constexpr float kCombinedNearer = 2;
// Scales of the badge markers put on launcher bubbles.
constexpr float kArrowScale = 0.64f;
constexpr float kElfScale = 0.8f;
constexpr float kBombScale = 0.64f;
constexpr float kLightScale = 0.64f;
// Holds the sideways shift only. The depth is added at each use, since setting the position
// replaces the one SpawnChild gave.
constexpr eng::Vec3 kBombOffset{0.3f, 0, 0};
// Footprint of a bubble that covers its cell and the six around it, and how much nearer its
// picture is drawn.
constexpr int kShapeSeven = 2;
constexpr float kShapeSevenNearer = 0.5f;
// "BB" shots carry their sprite a little higher.
constexpr float kBBLift = 0.05f;

}  // namespace

BubbleObj::BubbleObj() = default;

// A "render" child that came with the node is kept as it is; a renderer is added here only when
// the child itself has to be made.
void BubbleObj::Awake() {
    eng::Node* r = node()->FindChild("render");
    if (!r) {
        r = eng::Node::Create("render", node());
        r->AddComponent<eng::SpriteRenderer>();
    }
    render = r;
}

// A settled or flying bubble is turned upright again every frame, while a falling one keeps
// whatever rotation it has.
void BubbleObj::Update() {
    if (!isFall && node()->localRotation() != 0) node()->SetLocalRotation(0);
}

// Looked up by the current key on each call, so it follows a key change at once, whereas mType is
// a copy that ApplyKind has to refresh.
const BubbleObjKinds::Kind& BubbleObj::kind() const {
    return BubbleObjKinds::Instance().Get(mBubbleData.key);
}

// Runs from 0 to 4; bomb, laser, arrow and elf flags do not count as elements.
int BubbleObj::ElementCount() const {
    return int(skillhuo) + int(skillmu) + int(skilldian) + int(skillbing);
}

// Smaller z is nearer the viewer, so nearer = 5 gives local z -5 and a negative value puts the
// child behind the bubble. The result is used untested because Spawn falls back to an empty node
// when the template fails.
eng::Node* BubbleObj::SpawnChild(const char* tmpl, float nearer) {
    eng::Node* n = BubbleObjFx::Spawn(tmpl, node());
    n->SetLocalPosition({0, 0, -nearer});
    return n;
}

// Accepts an empty slot. The slot is cleared straight away, so a following test such as "if
// (!slot)" sees it as free and can refill it.
void BubbleObj::Kill(eng::Ref<eng::Node>& obj) {
    if (eng::Node* n = obj.get()) eng::Object::Destroy(n);
    obj.reset();
}

// The index is recorded even when the sprite child is gone. A hidden child gets the new picture
// but is not made active again.
void BubbleObj::ShowSprite(int index) {
    spriteIndex_ = index;
    eng::Node* r = render.get();
    if (!r) return;
    BubbleObjFx::SetBubbleSprite(r, index);
}

// Switches the child off but keeps it and spriteIndex_, unlike DestroySprite, which gives up both.
void BubbleObj::HideSprite() {
    if (eng::Node* r = render.get()) r->SetActive(false);
}

void BubbleObj::DestroySprite() {
    Kill(render);
    spriteIndex_ = -1;
}

// The table counts pictures from 1 and the sprite list from 0, so img 3 shows index 2. A record
// with a nonzero i takes the new type but keeps its picture untouched.
void BubbleObj::ApplyKind(const BubbleObjKinds::Kind& k) {
    mType = k.type;
    if (mBubbleData.i != 0) return;
    ShowSprite(k.img - 1);
}

// Flags are cleared before the kind is read, because the attribute switch at the end sets some of
// them again.
void BubbleObj::InitData(const BUBBLEDATA& data, bool isReadyBubble, bool bBossHuang) {
    iRemoveIndex = 0;
    fx_skillhuo.reset();
    skillhuo = skillmu = skilldian = skillbing = skillbbb = skillzhadan = skilljiang = false;
    isRemoveByShangdian = isRemoveByMuQiu = false;
    isReadyRemove = isRemove = isFall = isCheck = false;
    BbossInit = bBossHuang;
    bflyobjstate = !isReadyBubble;
    mBubbleData = data;

    const BubbleObjKinds::Kind& k = BubbleObjKinds::Instance().Get(data.key);
    mType = k.type;
    // Such a bubble ends here with its record and type set, and gets no picture or marker.
    if (data.i != 0) {
        HideSprite();
        return;
    }
    // This key has no sprite child from here on, so a later ShowSprite only records its index. The
    // attribute switch below still runs for it.
    if (data.key == "BBB") {
        DestroySprite();
    } else {
        ShowSprite(k.img - 1);
        // A bubble covering seven cells is drawn over the rims of its neighbours.
        if (k.shape == kShapeSeven) render->SetLocalPosition({0, 0, -kShapeSevenNearer});
    }

    // One attribute gives at most one marker. Cases 10 to 13 make the marker without raising the
    // element flag, so ElementCount is 0 after set-up; ChangeTo is what raises those flags.
    switch (k.attributes) {
        case 2:
            fx_skilljingxiang = SpawnChild(fx_jingxian, kMarkerNearer);
            break;
        case 9:
            fx_ganran_dye_obj = SpawnChild(fx_ganran_dye, kMarkerNearer);
            break;
        case 10:
            fx_skillhuo = SpawnChild(fx_skill_fire, kFireNearer);
            break;
        case 11:
            fx_skilldian = SpawnChild(fx_skill_zap, kZapNearer);
            break;
        case 12:
            fx_skillbing = SpawnChild(fx_skill_ice, kIceNearer);
            break;
        case 13:
            fx_skillmu = SpawnChild(fx_skill_wood, kWoodNearer);
            break;
        case 14:
            fx_mfjz = SpawnChild(fx_mfjz_obj, kMarkerNearer);
            skilljiang = true;
            break;
        case 15:
            fx_mfjl = SpawnChild(fx_mfjl_obj, kMarkerNearer);
            skilljingling = true;
            break;
        case 20:
            fx_zd = SpawnChild(fx_zd_obj, kMarkerNearer);
            skillzhadan = true;
            break;
        case 30:
            fx_zhizhu_obj = SpawnChild(fx_zhizhu, kMarkerNearer);
            SwitchZhiZhu(fx_zhizhu_obj.get(), "static");
            break;
        case 31: {
            isTianChong = true;
            fx_tianchong_obj = SpawnChild(fx_tianchong, kMarkerNearer);
            // Rebuilt from the level on each set-up. With G1 and G4 equal to 1 and the others not,
            // the list is {1, 3}; it must be filled before tianchongRandom draws from it.
            ganList.clear();
            const LevelManager& lm = LevelManager::Instance();
            if (lm.G1 == 1) ganList.push_back(1);
            if (lm.G2 == 1) ganList.push_back(2);
            if (lm.G4 == 1) ganList.push_back(3);
            if (lm.G5 == 1) ganList.push_back(4);
            tianchongRandom();
            break;
        }
        case 32:
            fx_skilljiguang = SpawnChild(bombBubble, kLaserNearer);
            break;
        default:
            break;
    }
}

// The bubble's own sprite stays hidden and the figure made here stands in its place at the same
// depth. FlyReady and the other flight clips play on that figure, so they need this call first.
void BubbleObj::InitDataFly(const BUBBLEDATA& data) {
    if (data.i == 0) ShowSprite(10);
    HideSprite();
    bflyobjstate = false;
    bflyobjstatePeople = true;
    mBubbleData = data;
    fx_flyobj_ = SpawnChild(fx_flyobj, 0);
}

void BubbleObj::InitTop(const BUBBLEDATA& data) {
    const std::string& key = data.key;
    // Empties the slot before filling it, so that setting the same layer twice does not leave two
    // overlays. Different keys use different slots and can coexist.
    auto overlay = [&](eng::Ref<eng::Node>& slot, const char* tmpl) {
        Kill(slot);
        slot = SpawnChild(tmpl, 1);
        return slot.get();
    };
    if (key == "S") {
        overlay(fx_cloud_obj, fx_cloud);
    } else if (key == "L") {
        overlay(fx_lian_obj, fx_lian);
    } else if (key == "Suo") {
        overlay(fx_suo_obj, fx_suo);
    } else if (key == "YunDian") {
        Switchdost(overlay(fx_DianDian_obj, fx_dost));
    } else if (key == "Men" || key == "Men1") {
        overlay(SubMenObj, SubMen);
        SubDoor(key != "Men1", true);
    }
}

// The glow is made for any key, but only a listed one gives it a type and skin: "MF3" sets
// iDownType to 3 and the skin to "skill3", while other keys leave the type at 0.
void BubbleObj::InitDown(const BUBBLEDATA& data) {
    Kill(DownBubble_energy_glowObj);
    eng::Node* glow = SpawnChild(DownBubble_energy_glow, 1);
    DownBubble_energy_glowObj = glow;
    const std::string& key = data.key;
    static constexpr const char* kKeys[] = {"MF1", "MF2", "MF3", "MF4"};
    iDownType = 0;
    for (int t = 1; t <= 4; ++t) {
        if (key == kKeys[t - 1]) {
            iDownType = t;
            BubbleObjFx::SetSkin(glow, "fx_energy", "skill" + std::to_string(t));
        }
    }
}

// Changes the record and the grid but not the position on screen; ResetPos does that from the same
// row and column. Without a spawner only the record changes.
void BubbleObj::SetBubble(int row, int col) {
    mBubbleData.row = row;
    mBubbleData.col = col;
    if (BubbleSpawner* s = BubbleSpawner::Instance) s->SetBubbleAt(row, col, this);
}

void BubbleObj::ResetPos() {
    // Tweens are stopped first, or one still running would pull the bubble off its cell again.
    // They stop even if the cell is invalid, and the bubble then stays where it is.
    eng::KillTweens(node());
    BubbleSpawner* s = BubbleSpawner::Instance;
    if (!s || !BubbleSpawner::IsValidPos(mBubbleData.row, mBubbleData.col)) return;
    const eng::Vec3 p = s->GetSquarePosition(mBubbleData.row, mBubbleData.col);
    node()->SetPosition({p.x, p.y, BubbleSpawner::kBubbleZ});
}

// The order matters: the old markers decide which effect plays, then the key and picture change,
// then the new attribute adds its flag and marker. Asking for the current key does nothing, so the
// "BB" lift is not applied twice in a row.
void BubbleObj::ChangeTo(const std::string& key, bool bBossChange) {
    if (key == mBubbleData.key) return;
    if (key == "BB") {
        if (eng::Node* r = render.get()) r->SetLocalPosition(r->localPosition() + eng::Vec3{0, kBBLift, 0});
    } else if (key == "JL") {
        HideSprite();
    }
    // Comes before the mirror test below, so a boss change that drops the mirror marker does not
    // play the mirror's effect.
    if (bBossChange) {
        skillhuo = skillmu = skilldian = skillbing = false;
        for (eng::Ref<eng::Node>* m :
             {&fx_skill_3skill, &fx_skill_4skill, &fx_skillhuo, &fx_skilldian, &fx_skillbing, &fx_skillmu,
              &fx_skilljingxiang, &fx_zd, &fx_mfjz, &fx_mfjl}) {
            Kill(*m);
        }
    }

    const BubbleObjKinds::Kind& k = BubbleObjKinds::Instance().Get(key);
    if (fx_skilljingxiang) {
        if (!obj_fx_jingxiang_remove && node()->parent()) {
            // Made on first use: only a mirror ever shows it.
            eng::Node* fx = BubbleObjFx::Spawn(fx_jingxiang_remove, node()->parent());
            // The effect is a sibling of the bubble, not a child, so it is placed by world
            // position, 10 nearer the viewer.
            const eng::Vec3 p = node()->position();
            fx->SetPosition({p.x, p.y, p.z - 10});
            obj_fx_jingxiang_remove = fx;
        }
        if (eng::Node* fx = obj_fx_jingxiang_remove.get()) {
            fx->SetActive(true);
            // The callback holds a reference to the effect alone and tests it when the clip ends,
            // as the node may be gone by then.
            eng::Ref<eng::Node> ref(fx);
            BubbleObjFx::PlayOnce(fx, "add", [ref] {
                if (eng::Node* n = ref.get()) n->SetActive(false);
            });
        }
    } else if (k.type > 5) {
        if (key == "BB") {
            PlayFX(fx_prop4, kArrivalSeconds, false);
        } else if (key == "JZ") {
            PlayFX(fx_prop5, kArrivalSeconds, false);
        } else if (key == "JL") {
            PlayFX(fx_prop6, kArrivalSeconds, false);
        }
    }

    // Must follow the test above, which reads this marker to tell whether the bubble was a mirror.
    Kill(fx_skilljingxiang);
    isCheck = true;
    mBubbleData.key = key;
    ApplyKind(k);

    auto light = [&] {
        // At most one light per bubble. The nearer value of -0.5 becomes local z +0.5, which puts
        // the light behind the bubble.
        if (G_fx_mofa_light) return;
        eng::Node* l = SpawnChild(fx_mofa_light, -0.5f);
        l->SetLocalScale(kLightScale);
        G_fx_mofa_light = l;
    };
    auto marker = [&](eng::Ref<eng::Node>& slot, const char* tmpl, float nearer) -> eng::Node* {
        // Keeps a marker that is already there, for example one InitData made, instead of stacking
        // a second.
        if (!slot) slot = SpawnChild(tmpl, nearer);
        return slot.get();
    };
    switch (k.attributes) {
        case 10:
            marker(fx_skillhuo, fx_skill_fire, kFireNearer);
            skillhuo = true;
            break;
        case 11:
            marker(fx_skilldian, fx_skill_zap, kZapNearer);
            skilldian = true;
            break;
        case 12:
            marker(fx_skillbing, fx_skill_ice, kIceNearer);
            skillbing = true;
            if (BubbleSpawner* s = BubbleSpawner::Instance) s->skillBingCount = 1;
            break;
        case 13:
            marker(fx_skillmu, fx_skill_wood, kWoodNearer);
            skillmu = true;
            break;
        case 14:
            marker(fx_mfjz, fx_mfjz_obj, kMarkerNearer)->SetLocalScale(kArrowScale);
            skilljiang = true;
            light();
            break;
        case 15:
            marker(fx_mfjl, fx_mfjl_obj, kMarkerNearer)->SetLocalScale(kElfScale);
            skilljingling = true;
            light();
            break;
        case 20: {
            eng::Node* b = marker(fx_zd, fx_zd_obj, kMarkerNearer);
            b->SetLocalScale(kBombScale);
            // Replaces the whole local position, so the depth is put back in: the result is (0.3,
            // 0, -1).
            b->SetLocalPosition(kBombOffset + eng::Vec3{0, 0, -kMarkerNearer});
            skillzhadan = true;
            light();
            break;
        }
        case 32:
            marker(fx_skilljiguang, bombBubble, kLaserNearer);
            skillbbb = true;
            break;
        default:
            break;
    }
    // Runs after the new flag is set. Fire, then lightning, then ice brings the count to 3, and
    // the ice marker just made is removed along with the other two.
    CollapseElementMarkers();
}

// From three elements on, single markers are left out, because the combined one stands for them.
void BubbleObj::AddElementMarkers() {
    if (ElementCount() >= 3) return;
    if (skillhuo && !fx_skillhuo) fx_skillhuo = SpawnChild(fx_skill_fire, kFireNearer);
    if (skilldian && !fx_skilldian) fx_skilldian = SpawnChild(fx_skill_zap, kZapNearer);
    if (skillbing && !fx_skillbing) fx_skillbing = SpawnChild(fx_skill_ice, kIceNearer);
    if (skillmu && !fx_skillmu) fx_skillmu = SpawnChild(fx_skill_wood, kWoodNearer);
}

// Below three elements it changes nothing. When a fourth joins, the three-element marker is
// replaced by the four-element one; an existing combined marker of the right size is kept.
void BubbleObj::CollapseElementMarkers() {
    const int n = ElementCount();
    if (n < 3) return;
    Kill(fx_skillhuo);
    Kill(fx_skilldian);
    Kill(fx_skillbing);
    Kill(fx_skillmu);
    if (n == 3) {
        if (!fx_skill_3skill) fx_skill_3skill = SpawnChild(fx_skill_3, kCombinedNearer);
    } else {
        Kill(fx_skill_3skill);
        if (!fx_skill_4skill) fx_skill_4skill = SpawnChild(fx_skill_4, kCombinedNearer);
    }
}

// Works from the flags and fills only empty slots, so repeated calls add nothing new. Scales and
// the bomb's offset have to match those in ChangeTo.
void BubbleObj::createfx() {
    if (mBubbleData.i != 0) return;
    AddElementMarkers();
    CollapseElementMarkers();
    if (skillbbb && !fx_skilljiguang) fx_skilljiguang = SpawnChild(bombBubble, kLaserNearer);
    if (skilljiang && !fx_mfjz) {
        fx_mfjz = SpawnChild(fx_mfjz_obj, kMarkerNearer);
        fx_mfjz->SetLocalScale(kArrowScale);
    }
    if (skilljingling && !fx_mfjl) {
        fx_mfjl = SpawnChild(fx_mfjl_obj, kMarkerNearer);
        fx_mfjl->SetLocalScale(kElfScale);
    }
    if (skillzhadan && !fx_zd) {
        eng::Node* b = SpawnChild(fx_zd_obj, kMarkerNearer);
        b->SetLocalScale(kBombScale);
        b->SetLocalPosition(kBombOffset + eng::Vec3{0, 0, -kMarkerNearer});
        fx_zd = b;
    }
}

// Without a spawner neither the flash nor the change happens. The current key is handed over for
// the draw, and only type and picture follow the new key.
void BubbleObj::ChangeToRandom() {
    BubbleSpawner* s = BubbleSpawner::Instance;
    if (!s) return;
    PlayFX(fx_bianse, kBianseSeconds, false);
    isCheck = true;
    mBubbleData.key = s->GetBubbleRandomKeyStep2(mBubbleData.key);
    ApplyKind(BubbleObjKinds::Instance().Get(mBubbleData.key));
}

// An empty key, or one that Find does not know, counts as having no skill and so gets a random
// colour.
void BubbleObj::ReadyBubbleChange() {
    const BubbleObjKinds::Kind* k =
        mBubbleData.key.empty() ? nullptr : BubbleObjKinds::Instance().Find(mBubbleData.key);
    if (k && BubbleObjKinds::IsSkillAttribute(k->attributes)) return;
    BubbleSpawner* s = BubbleSpawner::Instance;
    if (!s) return;
    mBubbleData.key = s->GetBubbleRandomKey();
    ApplyKind(BubbleObjKinds::Instance().Get(mBubbleData.key));
}

void BubbleObj::tianchongRandom() {
    if (!isTianChong || ganList.empty()) return;
    // Each barrel in the list owns 100 consecutive values, which makes them equally likely. With
    // {1, 3, 4} the draw is 0 to 299, and 250 / 100 = 2 picks barrel 4.
    const uint32_t a = eng::Random::Game().Below(static_cast<uint32_t>(100 * ganList.size()));
    iTianChongIndex = ganList[a / 100];
    PlayFX(fx_bianse, kBianseSeconds, false);
    if (eng::Node* m = fx_tianchong_obj.get()) BubbleObjFx::SetSkin(m, "", std::to_string(iTianChongIndex));
}

void BubbleObj::SubDoor(bool bopen, bool binit) {
    eng::Node* door = SubMenObj.get();
    if (!door) return;
    if (binit) {
        BubbleObjFx::Queue(door, bopen ? "open_static" : "close_static", true);
        bMenOpen = !bopen;
    } else if (!bopen && bMenOpen) {
        BubbleObjFx::Queue(door, "close", false);
        bMenOpen = false;
    } else {
        BubbleObjFx::Queue(door, "open", false);
        bMenOpen = true;
    }
}

void BubbleObj::Switchdost(eng::Node* obj) {
    if (!obj) return;
    // Below(4) gives 0 to 3, so the clip is one of "anim1" to "anim4".
    const int n = 1 + static_cast<int>(eng::Random::Fx().Below(4));
    BubbleObjFx::Loop(obj, "anim" + std::to_string(n));
}

void BubbleObj::SwitchZhiZhu(eng::Node* obj, const std::string& AniName) {
    if (!obj) return;
    eng::Ref<eng::Node> spider(obj);
    eng::Ref<BubbleObj> self(this);
    // Each clip's end starts the next, and the chain stops once the bubble or the figure is gone.
    // Draws 0 to 29 give "static", 30 to 59 "pose1" and 60 to 99 "pose2", so 45 plays "pose1".
    BubbleObjFx::PlayOnce(obj, AniName, [spider, self] {
        BubbleObj* b = self.get();
        eng::Node* s = spider.get();
        if (!b || !s) return;
        const uint32_t n = eng::Random::Fx().Below(100);
        b->SwitchZhiZhu(s, n < 30 ? "static" : (n < 60 ? "pose1" : "pose2"));
    });
}

void BubbleObj::PlayFX(const char* obj, float fxtime, bool isRemove) {
    BubbleObjFx::Play(this, obj, fxtime, isRemove);
}

}  // namespace hexpop
