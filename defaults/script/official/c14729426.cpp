// When this Attack Position card is attacked: at the end of the Battle Phase, take control of the
// attacking monster.
#include "card_script.h"

namespace c14729426 {

// When a battle starts, a watcher checks that this card is the attacked one and in Attack
// Position. If so, it registers a once-only trigger for the end of the Battle Phase, handing over
// the attacker as label object and its field ID as label. That trigger targets the attacker, then
// takes control of it.
constexpr Passcode id = 14729426;

static bool cttg(const Call& call) {
  if (call.IsProbe()) return true;
  Card attacker = call.e.GetLabelObject<Card>();
  // The field ID recorded at battle start must still match, so an attacker that left the field and
  // returned is not targeted.
  if (attacker && attacker.IsControler(call.Opponent()) &&
      attacker.GetRealFieldID() == call.e.GetLabel()) {
    Duel::SetTargetCard(attacker);
    Duel::SetOperationInfo(CATEGORY_CONTROL, TheCards(attacker));
  }
  return true;
}

static void ctop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::GetControl(tc, call.tp);
}

static void operation(const Call& call) {
  Card c = call.Handler();
  Card attacker = Duel::GetAttacker();
  if (Duel::GetAttackTarget() != c || !c.IsAttackPos()) return;
  ForcedTrigger(c, EVENT_PHASE + PHASE_BATTLE)
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_TRIGGER_F)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_CONTROL)
      .SetCountLimit(1)
      .SetLabelObject(attacker)
      .SetLabel(attacker.GetRealFieldID())
      .SetReset(RESET_PHASE | PHASE_BATTLE)
      .SetTarget(cttg)
      .SetOperation(ctop)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 0))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14729426
