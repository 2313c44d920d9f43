// Activate only while your opponent has a Field Spell and you have none: activate 1 Field Spell
// directly from your Deck. You can only activate 1 card of this name per turn.
#include "card_script.h"

namespace c15248873 {

constexpr Passcode id = 15248873;

static bool condition(const Call& call) {
  return !Duel::GetFieldCard(call.tp, LOCATION_FZONE, 0) &&
         Duel::GetFieldCard(call.Opponent(), LOCATION_FZONE, 0);
}

static Query field_spells(Player tp) {
  return Own(tp, LOCATION_DECK).Where([tp](Card c) {
    if (!c.IsFieldSpell()) return false;
    Effect activation = c.GetActivateEffect();
    return activation && activation.IsActivatable(tp, {.location = true, .target = true});
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(field_spells(call.tp));
  if (!Duel::CheckPhaseActivity()) {
    Duel::RegisterFlagEffect(call.tp, CARD_MAGICAL_MIDBREAKER, RESET_CHAIN, {.reset_count = 1});
  }
  return true;
}

static void activate(const Call& call) {
  Card field = step::SelectOne(call.tp, aux::Stringid(id, 0), field_spells(call.tp));
  if (field) Duel::ActivateFieldSpell(field, call);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15248873
