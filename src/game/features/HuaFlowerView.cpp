/*
 * Keeps references to the parts of the garden scene and turns calls from the garden's controller
 * into node switches, texts, bar fills and animator clips. The constructor looks up the parts by
 * path once; the later calls go through three small helpers that skip a part with nothing behind
 * it. No stage or flower is remembered here, so the caller decides when the figure has to be
 * redrawn. ShowFlower and ShowEmpty switch between the two looks of the garden, while ShowState
 * fills in the numbers without touching that choice.
 */
#include "game/features/HuaFlowerView.h"

#include <cmath>

#include "engine/core/Animator.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "game/data/BaseUIAnimation.h"
#include "game/rules/HuaGarden.h"
#include "game/ui/PanelBind.h"

namespace hexpop {
namespace {

void Active(const eng::Ref<eng::Node>& n, bool on) {
    if (eng::Node* node = n.get()) node->SetActive(on);
}

void Label(const eng::Ref<eng::Text>& t, const char* key, const std::string& value) {
    if (eng::Text* text = t.get()) BaseUIAnimation::SetLanguageFont(key, text, value);
}

void Fill(const eng::Ref<eng::Image>& i, double amount) {
    if (eng::Image* image = i.get()) image->SetFillAmount(static_cast<float>(amount));
}

}  // namespace

// The "body" child carries the stage picture, while the animator is looked up on its parent
// "Garden/Flower", so a change of sprite and a running clip do not disturb each other.
HuaFlowerView::HuaFlowerView(eng::Node* root) : root_(root) {
    const PanelBind b(root, "HuaScene");
    flower_ = b.Node("Garden/Flower");
    body_ = b.Node("Garden/Flower/body");
    bodyImage_ = b.Image("Garden/Flower/body");
    empty_ = b.Node("Garden/NullHua");
    snail_ = b.Node("Garden/Snail");
    bubble_ = b.Node("Garden/RewardBubble");
    fortune_ = b.Node("Buttons/btnZhanbu");
    info_ = b.Node("Info");
    gauges_ = b.Node("Gauges");
    name_ = b.Text("Info/name");
    stage_ = b.Text("Info/stage");
    health_ = b.Image("Info/health/fill");
    healthText_ = b.Text("Info/health/Text");
    water_ = b.Image("Gauges/Water/fill");
    fei_ = b.Image("Gauges/Fei/fill");
    waterText_ = b.Text("Gauges/Water/Text");
    feiText_ = b.Text("Gauges/Fei/Text");
    waterStock_ = b.Text("Gauges/Water/stock");
    feiStock_ = b.Text("Gauges/Fei/stock");
    boost_ = b.Node("Gauges/Water/boost");
    // Set once here because no later call changes this text; ShowEmpty only switches its parent
    // on.
    b.Label("Garden/NullHua/Text", "HuaNoFlower");
}

eng::Node* HuaFlowerView::Part(const std::string& path) const {
    return root_ ? root_->Find(path) : nullptr;
}

// For flower 4 at stage 2 the picture is "Img/hua/flower_4_2", the stage text comes from key
// "HuaStage2", and with `play` the clip is "level3", followed by a looping idle.
void HuaFlowerView::ShowFlower(const HuaFlowerRow& flower, int stage, bool play) {
    Active(flower_, true);
    Active(empty_, false);
    Active(info_, true);
    Active(gauges_, true);
    if (eng::Image* image = bodyImage_.get())
        image->SetSprite(kStageSprite + std::to_string(flower.id) + "_" + std::to_string(stage));
    // The row's name is passed as the language key, with an empty value, so it is looked up like
    // the other texts.
    Label(name_, flower.name.c_str(), "");
    Label(stage_, ("HuaStage" + std::to_string(stage)).c_str(), "");
    eng::Node* figure = flower_.get();
    auto* animator = figure ? figure->GetComponent<eng::Animator>() : nullptr;
    if (!animator) return;
    if (play) {
        animator->Play(kLevelClip + std::to_string(stage + 1), false);
        animator->Queue(kIdleClip, true);
    } else if (!animator->isPlaying()) {
        animator->Play(kIdleClip, true);
    }
}

// The snail and the bubble are hidden too, since they stand outside "Garden/Flower". The fortune
// button keeps its state, which ShowFortuneButton alone sets.
void HuaFlowerView::ShowEmpty() {
    Active(flower_, false);
    Active(empty_, true);
    Active(info_, false);
    Active(gauges_, false);
    ShowSnail(false);
    ShowRewardBubble(false);
}

void HuaFlowerView::ShowState(const HuaFlowerRow& flower) {
    const double w = HuaGarden::Gauge(HuaGarden::kShui), f = HuaGarden::Gauge(HuaGarden::kFei);
    Fill(water_, w);
    Fill(fei_, f);
    const int health = HuaGarden::Health();
    // The cast comes before the division: with integers, 30 of 40 would give 0 instead of 0.75.
    Fill(health_, static_cast<double>(health) / flower.ijiankang);
    Label(healthText_, "HuaHealth", std::to_string(health));
    // Turns a gauge fraction back into units, rounded to the nearest: gauge 0.256 with need 50 is
    // 12.8, shown as "13/50".
    const auto amount = [](double gauge, int need) {
        return std::to_string(static_cast<int>(std::lround(gauge * need))) + "/" + std::to_string(need);
    };
    Label(waterText_, "HuaWater", amount(w, flower.ishui));
    Label(feiText_, "HuaFei", amount(f, flower.ufei));
    Label(waterStock_, "HuaStock", std::to_string(HuaGarden::Stock(HuaGarden::kShui)));
    Label(feiStock_, "HuaStock", std::to_string(HuaGarden::Stock(HuaGarden::kFei)));
    Active(boost_, HuaGarden::ResFeiliaoDouble());
}

void HuaFlowerView::ShowSnail(bool on) {
    Active(snail_, on);
}

void HuaFlowerView::ShowRewardBubble(bool on) {
    Active(bubble_, on);
}

void HuaFlowerView::ShowFortuneButton(bool on) {
    Active(fortune_, on);
}

// Each call makes its own copy under "Garden/fx", destroyed after kEffectSeconds. As that node is
// not part of the flower, the harvest effect plays on when the flower is hidden right after it
// starts.
void HuaFlowerView::Effect(const char* path) {
    eng::Node* at = Part("Garden/fx");
    if (!at) return;
    if (eng::Node* fx = eng::Instantiate(path, at)) eng::Object::Destroy(fx, kEffectSeconds);
}

void HuaFlowerView::PlayStageUp() {
    Effect(kGrowTemplate);
}

void HuaFlowerView::PlayHarvest() {
    Effect(kHarvestTemplate);
}

}  // namespace hexpop
