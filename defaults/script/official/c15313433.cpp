// When an Infernity monster you control is destroyed by battle and sent to the Graveyard: send
// your whole hand to the Graveyard; target that monster; Special Summon it, then inflict 1000
// damage to your opponent.
#include "families/infernity.h"

namespace c15313433 {

static bool cost(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.tp, LOCATION_HAND);
  if (call.IsProbe()) return hand.IsExists([](Card c) { return c.IsDiscardable(); });
  Duel::SendtoGrave(hand, REASON_COST | REASON_DISCARD);
  return true;
}

// Judged at the event, as the battle left them: a monster that the player controlled, destroyed by
// battle and sent to the Graveyard; one that has moved on since is a new card and is passed over.
// That it is an Infernity monster is asked as the Trap is offered.
static bool destroyed_in_battle(Card c, Player tp) {
  return c.IsLocation(LOCATION_GRAVE) && c.IsPreviousControler(tp) && c.IsReason(REASON_BATTLE);
}

static bool infernity_monster(Card c, Player) { return infernity::Is(c); }

static Group candidates(const Call& call) {
  return step::EventCardsAsOffered(call, call.eg).Filter([e = call.e, tp = call.tp](Card c) {
    return c.IsCanBeEffectTarget(e) && c.IsCanBeSpecialSummoned(e, tp);
  });
}

static bool target(const Call& call) {
  if (call.chkc) return candidates(call).IsContains(call.chkc);
  if (call.IsProbe()) return step::HasRoom(call.tp) && !candidates(call).empty();
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_SPSUMMON);
  Group monster = candidates(call).Select(call.tp, 1, 1);
  Duel::SetTargetCard(monster);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(monster));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 1000));
  return true;
}

// The damage follows whether or not the monster came back.
static void activate(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SpecialSummon(tc, call.tp);
  Duel::Damage(call.Opponent(), 1000, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Effect avenger = Activation(c, EVENT_BATTLE_DESTROYED)
                       .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DAMAGE)
                       .SetProperty(EFFECT_FLAG_CARD_TARGET)
                       .SetCost(cost)
                       .SetTarget(target)
                       .SetOperation(activate)
                       .Register();
  step::KeepEventCardsFor(avenger, destroyed_in_battle, infernity_monster);
}

Module Load() {
  return {.id = 15313433, .initial_effect = initial_effect, .listed_series = {SET_INFERNITY}};
}

}  // namespace c15313433
