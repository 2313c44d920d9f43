// Activate only while you control a face-up Raidraptor monster. Target 1 face-up monster your
// opponent controls, or, if you control a face-up Raidraptor Xyz monster, 1 face-up card your
// opponent controls; negate its effects until the end of this turn. You can banish this card from
// your Graveyard, then target 1 face-up Raidraptor monster in your Graveyard or banishment; add it
// to your hand. You can use only 1 effect of this card's name per turn, and only once that turn.
#include "families/raidraptor.h"

namespace c13927359 {

constexpr Passcode id = 13927359;

static bool condition(const Call& call) { return raidraptor::YouControl(call.tp); }

static Query negatable(Player tp, bool with_xyz) {
  return with_xyz ? Opposing(tp, LOCATION_ONFIELD).Where(&Card::IsNegatable)
                  : Opposing(tp, LOCATION_MZONE).Where(&Card::IsNegatableMonster);
}

static bool target(const Call& call) {
  // The check is taken once, as the target is chosen.
  if (call.chkc) return negatable(call.tp, call.e.GetLabel() == 1).Matches(call.chkc);
  bool with_xyz = raidraptor::YouControl(call.tp, &Card::IsXyzMonster);
  if (call.IsProbe()) return step::CanTarget(call, negatable(call.tp, with_xyz));
  call.e.SetLabel(with_xyz ? 1 : 0);
  Group targets = step::Target(call.tp, HINTMSG_NEGATE, negatable(call.tp, with_xyz));
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(targets));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc) tc.NegateEffects(call.Handler(), RESET_PHASE | PHASE_END, call.e.GetLabel() == 1);
}

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where([](Card c) {
    return raidraptor::IsFaceupMonster(c) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, returned(call));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RAIDRAPTOR}};
}

}  // namespace c13927359
