// During your opponent's turn or your own (Quick Effect): discard this card, then target 1 Aroma
// card in your Graveyard; gain Life Points equal to its ATK. If you have more Life Points than your
// opponent and control a face-up Aroma monster: Special Summon this card from your Graveyard, but
// banish it when it leaves the field. Each once per turn.
#include "card_script.h"
#include "families/aroma.h"

namespace c16759958 {

constexpr Passcode id = 16759958;

static bool has_attack(Card c) { return aroma::IsMember(c) && c.GetAttack() > 0; }

static bool rectg(const Call& call) {
  Query cards = Own(call.tp, LOCATION_GRAVE).Where(has_attack);
  if (call.IsProbe()) return step::CanTarget(call, cards);
  Card tc = step::Target(call.tp, HINTMSG_TARGET, cards).GetFirst();
  aroma::DeclareGain(call.tp, tc.GetAttack());
  return true;
}

static void recop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && tc.GetAttack() > 0) Duel::Recover(call.tp, tc.GetAttack(), REASON_EFFECT);
}

static bool spcon(const Call& call) {
  return aroma::Leads(call.tp) && aroma::ControlsMember(call.tp);
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && Duel::SpecialSummon(c, call.tp) > 0) step::BanishOnLeaving(c, c);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfDiscard)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMING_END_PHASE)
      .SetTarget(rectg)
      .SetOperation(recop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_AROMA}}; }

}  // namespace c16759958
