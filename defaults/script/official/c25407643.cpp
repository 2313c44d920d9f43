// While you control another face-up Spell and your opponent controls none, a monster other than a
// Spellcaster that your opponent summons cannot attack or activate its effects this turn. Destroy
// this card while you control no face-up Spellcaster.
#include "card_script.h"

namespace c25407643 {

constexpr Passcode id = 25407643;

static bool is_spellcaster(Card c) { return c.IsFaceup() && c.IsRace(RACE_SPELLCASTER); }

static bool faceup_spell(Card c) { return c.IsFaceup() && c.IsSpell(); }

static bool sdcon(Effect e) {
  return !Duel::IsExistingMatchingCard(
      Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where(is_spellcaster));
}

static bool spells_hold(const Call& call) {
  return Duel::IsExistingMatchingCard(
             Own(call.tp, LOCATION_SZONE).Except(call.Handler()).Where(faceup_spell)) &&
         !Duel::IsExistingMatchingCard(Opposing(call.tp, LOCATION_SZONE).Where(faceup_spell));
}

static bool locked(Card c, Player opponent) {
  return c.IsFaceup() && !c.IsRace(RACE_SPELLCASTER) && c.IsControler(opponent);
}

// The summoned monsters are kept as they arrived: one that has moved on since is no longer one of
// them, though it may stand on the field again.
static bool lockcon(const Call& call) {
  Player opponent = call.Opponent();
  return spells_hold(call) &&
         call.eg.IsExists([opponent](Card c) { return locked(c, opponent); }) &&
         step::KeepEventCards(call, [](Card) { return true; });
}

static bool locktg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsRelateToEffect(call.e);
  Duel::SetTargetCard(step::KeptEventCards(call, call.eg));
  return true;
}

static void lockop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsRelateToEffect(call.e) || !spells_hold(call)) return;
  for (Card tc : call.eg) {
    if (!tc.IsRelateToEffect(call.e) || !locked(tc, call.Opponent())) continue;
    SingleEffect(c, EFFECT_CANNOT_ATTACK)
        .SetDescription(aux::SystemString(3206))
        .SetProperty(EFFECT_FLAG_CLIENT_HINT)
        .SetReset(RESETS_STANDARD_PHASE_END)
        .RegisterOn(tc);
    SingleEffect(c, EFFECT_CANNOT_TRIGGER)
        .SetDescription(aux::SystemString(3302))
        .SetProperty(EFFECT_FLAG_CLIENT_HINT)
        .SetReset(RESETS_STANDARD_PHASE_END)
        .RegisterOn(tc);
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();
  SingleEffect(c, EFFECT_SELF_DESTROY).WhileIn(LOCATION_SZONE).SetCondition(sdcon).Register();
  ForcedTrigger(c, LOCATION_SZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(lockcon)
      .SetTarget(locktg)
      .SetOperation(lockop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25407643
