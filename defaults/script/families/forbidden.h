// The Forbidden cards: activated at any open timing, in the Damage Step until damage is
// calculated, each changes ATK until the End Phase beside a negation or an immunity.
#pragma once

#include "card_script.h"

namespace forbidden {

inline bool DamageStepCondition() { return aux::StatChangeDamageStepCondition(); }

// The activation they share, before its own category, timing, target and operation.
inline Effect Activation(Card c) {
  return ::Activation(c).SetProperty(EFFECT_FLAG_DAMAGE_STEP).SetCondition(DamageStepCondition);
}

inline Query FaceupMonsters() { return Both(LOCATION_MZONE).Where(&Card::IsFaceup); }

// The target of the two that aim at a face-up monster on either field; the operation info is the
// card's own.
inline Card TargetFaceupMonster(const Call& call) {
  return step::Target(call.tp, HINTMSG_FACEUP, FaceupMonsters()).GetFirst();
}

}  // namespace forbidden
