// Target 1 monster in the opponent's Graveyard: banish it. Until the end of the next turn, monsters
// with its original name have their effects negated on the field, and their activated effects
// negated anywhere.
#include "card_script.h"

namespace c24224830 {

constexpr Passcode id = 24224830;

static bool rmfilter(Card c) { return c.IsMonster() && aux::SpElimFilter(c, {.faceup = true}); }

static bool has_banished_name(Effect e, Card c) {
  return c.IsOriginalCodeRule(e.GetLabel<Passcode>());
}

static bool negcon(const Call& call) {
  return call.re.IsMonsterEffect() && has_banished_name(call.e, call.re.GetHandler());
}

static void negop(const Call& call) {
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Duel::NegateEffect(call.ev);
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Remove(tc, POS_FACEUP, REASON_EFFECT) == 0) return;
  Passcode name = tc.GetOriginalCodeRule();
  FieldEffect(call.Handler(), EFFECT_DISABLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetLabel(name)
      .SetTarget(has_banished_name)
      .SetReset(RESET_PHASE | PHASE_END, 2)
      .RegisterFor(call.tp);
  DuelWatcher(call.Handler(), EVENT_CHAIN_SOLVING)
      .SetLabel(name)
      .SetCondition(negcon)
      .SetOperation(negop)
      .SetReset(RESET_PHASE | PHASE_END, 2)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .Does(action::BanishTarget(Theirs(LOCATION_GRAVE, rmfilter)))
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24224830
