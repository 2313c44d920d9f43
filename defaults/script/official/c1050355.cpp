// Field Spell. In each End Phase, once per turn by name: you can banish this card; activate 1
// CARD_DREAM_MIRROR_JOY from your Deck or hand. Each time your opponent Special Summons while you
// control a face-up DARK "Dream Mirror" monster: inflict 300 damage to your opponent.
#include "families/dream_mirror.h"

namespace c1050355 {

constexpr Passcode id = CARD_DREAM_MIRROR_TERROR;

static Query joys(Player tp) {
  return Own(tp, LOCATION_DECK | LOCATION_HAND).Where([tp](Card c) {
    Effect activation = c.GetActivateEffect();
    return c.IsCode(CARD_DREAM_MIRROR_JOY) && activation &&
           activation.IsActivatable(tp, {.location = true, .target = true});
  });
}

static bool swaptg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(joys(call.tp));
  if (!Duel::CheckPhaseActivity()) {
    Duel::RegisterFlagEffect(call.tp, CARD_MAGICAL_MIDBREAKER, RESET_CHAIN);
  }
  return true;
}

static void swapop(const Call& call) {
  Card joy = step::SelectOne(call.tp, HINTMSG_TOFIELD, joys(call.tp));
  if (joy) Duel::ActivateFieldSpell(joy, call);
}

static bool damcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
           return c.IsFaceup() && c.IsSetCard(SET_DREAM_MIRROR) && c.IsAttribute(ATTRIBUTE_DARK);
         })) &&
         call.eg.IsExists([&](Card c) { return c.IsSummonPlayer(call.Opponent()); });
}

static void damop(const Call& call) {
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Duel::Damage(call.Opponent(), 300, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(swaptg)
      .SetOperation(swapop)
      .Register();

  Watcher(c, LOCATION_FZONE, EVENT_SPSUMMON_SUCCESS)
      .SetCondition(damcon)
      .SetOperation(damop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_DREAM_MIRROR_JOY},
          .listed_series = {SET_DREAM_MIRROR}};
}

}  // namespace c1050355
