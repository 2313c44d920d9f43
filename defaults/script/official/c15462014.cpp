// Activate only while each player controls a monster summoned from the Extra Deck. Effect Monsters
// summoned from the Extra Deck have their effects negated. When a monster summoned from the Extra
// Deck is destroyed by battle with another such monster: send this card to the Graveyard, and each
// player who controls a destroyed monster takes 1000 damage.
#include "card_script.h"

namespace c15462014 {

constexpr Passcode id = 15462014;

static bool from_extra(Card c) { return c.IsFaceup() && c.IsSummonLocation(LOCATION_EXTRA); }

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(from_extra)) &&
         Duel::IsExistingMatchingCard(Own(call.Opponent(), LOCATION_MZONE).Where(from_extra));
}

static bool distg(Effect, Card c) {
  return from_extra(c) && (c.IsType(TYPE_EFFECT) || (c.GetOriginalType() & TYPE_EFFECT));
}

static bool damcon(const Call& call) {
  return call.eg.IsExists([](Card c) {
    Card opponent = c.GetBattleTarget();
    return from_extra(c) && opponent && from_extra(opponent);
  });
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(PLAYER_0, 1000));
  return true;
}

static void damop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsRelateToEffect(call.e) || Duel::SendtoGrave(c, REASON_COST) == 0) return;
  for (Player p : {PLAYER_0, PLAYER_1}) {
    if (call.eg.IsExists([p](Card d) { return d.IsControler(p); })) {
      Duel::Damage(p, 1000, REASON_EFFECT);
    }
  }
}

static void initial_effect(Card c) {
  Activation(c).SetCondition(condition).Register();
  FieldEffect(c, LOCATION_SZONE, EFFECT_DISABLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(distg)
      .Register();
  ForcedTrigger(c, LOCATION_SZONE, EVENT_BATTLE_DESTROYED)
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_DAMAGE)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15462014
