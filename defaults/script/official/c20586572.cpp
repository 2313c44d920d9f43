// When this card is destroyed by battle and sent to the Graveyard: destroy the monster that
// destroyed it. Neither player takes battle damage when this card attacks.
#include "card_script.h"

namespace c20586572 {

constexpr Passcode id = 20586572;

// Kept for the link, as this card forgets its destroyer when it moves again.
struct Revenge {
  Card destroyer;
};

// The monster that destroyed this card, kept with its field id as the battle ends: under rules
// where this card's trigger follows it, this card may move on before the trigger's link is made,
// and then names it no more.
static bool condition(const Call& call) {
  Card destroyer = call.Handler().GetReasonCard();
  if (!aux::SentToGraveByBattle(call) || !destroyer || !destroyer.IsRelateToBattle()) return false;
  step::Keep(call.e, destroyer);
  return true;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Card destroyer = step::StillKept(call.e);
  if (!destroyer) return true;
  destroyer.CreateEffectRelation(call.e);
  call.e.GetChainData<Revenge>().destroyer = destroyer;
  return step::Declare(call, CATEGORY_DESTROY, TheCards(destroyer));
}

static void operation(const Call& call) {
  Card destroyer = call.e.GetChainData<Revenge>().destroyer;
  if (destroyer && destroyer.IsRelateToEffect(call.e)) Duel::Destroy(destroyer, REASON_EFFECT);
}

static bool is_attacking(Effect e) { return Duel::GetAttacker() == e.GetHandler(); }

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();

  SingleEffect(c, EFFECT_NO_BATTLE_DAMAGE).SetCondition(is_attacking).SetValue(1).Register();
  SingleEffect(c, EFFECT_AVOID_BATTLE_DAMAGE).SetCondition(is_attacking).SetValue(1).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20586572
