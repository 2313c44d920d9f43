// When a monster you control inflicts 1500 or less battle damage to your opponent by a direct
// attack: discard your entire hand; excavate the top card of your Deck, and if it is a monster,
// send it to the Graveyard and inflict 500 damage to your opponent, then repeat this until a card
// that is not a monster is excavated or 8 monsters have been sent. You can only activate 1 card
// with this name per turn.
#include "card_script.h"

namespace c15381252 {

constexpr Passcode id = 15381252;

// The monster that dealt the damage is kept as it dealt it. Who controls it is what an effect may
// change while it stays on the field: one that has not moved since is asked as the Trap is
// offered, and one that has moved on (banished by an earlier link's cost, say) still counts as the
// player's monster, as it hit.
static bool dealt(Card, Player) { return true; }

static bool yours(Card c, Player tp) { return c.IsControler(tp); }

static bool condition(const Call& call) {
  return call.ep == call.Opponent() && step::CountEventCardsAsOffered(call) > 0 &&
         call.ev <= 1500 && !Duel::GetAttackTarget();
}

static bool cost(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.tp, LOCATION_HAND).RemoveCard(call.Handler());
  if (call.IsProbe()) {
    return !hand.empty() && hand.FilterCount(&Card::IsDiscardable) == hand.size();
  }
  Duel::SendtoGrave(hand, REASON_COST | REASON_DISCARD);
  return true;
}

static bool target(const Call& call) {
  return !call.IsProbe() || Duel::IsPlayerCanDiscardDeck(call.tp, 1);
}

static void activate(const Call& call) {
  Player opponent = call.Opponent();
  for (int left = 8;
       left > 0 && Duel::IsPlayerCanDiscardDeck(call.tp, 1) && Duel::GetLP(opponent) > 0;) {
    if (left < 8) Duel::BreakEffect();
    Duel::ConfirmDecktop(call.tp, 1);
    Card top = Duel::GetDecktopGroup(call.tp, 1).GetFirst();
    if (!top.IsMonster()) return;
    Duel::DisableShuffleCheck();
    Duel::SendtoGrave(top, REASON_EFFECT | REASON_EXCAVATE);
    if (!top.IsLocation(LOCATION_GRAVE)) return;
    Duel::Damage(opponent, 500, REASON_EFFECT);
    --left;
  }
}

static void initial_effect(Card c) {
  Effect excavation = Activation(c, EVENT_BATTLE_DAMAGE)
                          .SetCategory(CATEGORY_DECKDES)
                          .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
                          .SetCondition(condition)
                          .SetCost(cost)
                          .SetTarget(target)
                          .SetOperation(activate)
                          .Register();
  step::KeepEventCardsFor(excavation, dealt, yours);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15381252
