#include "game/bubbles/EffectShake.h"

#include <cmath>

#include "engine/core/Camera.h"

namespace hexpop {

namespace {

// The vertical and turning oscillations run at other rates than the horizontal one, so the
// picture does not slide along one diagonal.
constexpr float kYRate = 1.37f;
constexpr float kYPhase = 0.9f;
constexpr float kTurnRate = 0.81f;

float Strength(const EffectShake::Shake& s, double t) {
    if (s.decay <= 0 || t >= s.decay) return 0;
    const float left = 1.0f - static_cast<float>(t / s.decay);
    return left * left;
}

}  // namespace

void EffectShake::Play(const Shake& s) {
    if (!eng::World::HasCurrent()) return;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    eng::World::Current().GetSystem<EffectShake>().Start(cam->node(), s);
}

void EffectShake::Start(eng::Node* target, const Shake& s) {
    Restore();
    target_ = target;
    shake_ = s;
    started_ = eng::World::Current().time().time();
}

eng::Vec3 EffectShake::OffsetAt(const Shake& s, double t) {
    const float k = Strength(s, t);
    const float a = s.speed * static_cast<float>(t);
    return {s.amount.x * k * std::sin(a), s.amount.y * k * std::sin(a * kYRate + kYPhase), 0};
}

float EffectShake::TurnAt(const Shake& s, double t) {
    return s.rotation * Strength(s, t) * std::sin(s.speed * static_cast<float>(t) * kTurnRate);
}

// The node goes back exactly where it was (the view compares its height for equality); a
// node that something else has moved since keeps that move.
void EffectShake::Restore() {
    if (eng::Node* n = target_.get(); n && shaken_) {
        if (n->position() == shakenPos_) n->SetPosition(restPos_);
        if (n->localRotation() == shakenTurn_) n->SetLocalRotation(restTurn_);
    }
    shaken_ = false;
    applied_ = {};
}

void EffectShake::FrameBegin() {
    Restore();
}

void EffectShake::LateFrame() {
    eng::Node* n = target_.get();
    if (!n) return;
    const double t = eng::World::Current().time().time() - started_;
    if (t >= shake_.decay) {
        target_.reset();
        return;
    }
    applied_ = OffsetAt(shake_, t);
    restPos_ = n->position();
    restTurn_ = n->localRotation();
    n->SetPosition(restPos_ + applied_);
    n->SetLocalRotation(restTurn_ + TurnAt(shake_, t));
    shakenPos_ = n->position();
    shakenTurn_ = n->localRotation();
    shaken_ = true;
}

void EffectShake::SceneUnloading() {
    Restore();
    target_.reset();
}

}  // namespace hexpop
