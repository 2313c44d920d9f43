// When an Elemental HERO monster you control is destroyed by battle: your opponent picks 1 card in
// your hand at random. If it is an Elemental HERO monster, destroy 1 monster your opponent
// controls, then Special Summon the picked card.
#include "families/hero.h"

namespace c19024706 {

constexpr Passcode id = 19024706;

// The destroyed monsters are kept as the battle sent them on: one that has moved on since (banished
// from the Graveyard by an earlier link's cost, say) still counts as the player's, as it left.
static bool destroyed_yours(Card c, Player tp) { return c.IsPreviousControler(tp); }

// Its set code is what an effect may change while it lies where the battle sent it: one that has
// not moved since is asked as the Trap is offered, and one that has moved on as the battle left it.
static bool elemental_hero(Card c, Player) { return c.IsSetCard(SET_ELEMENTAL_HERO); }

static bool condition(const Call& call) { return step::CountEventCardsAsOffered(call) > 0; }

static bool target(const Call& call) {
  return !call.IsProbe() ||
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where([](Card c) {
           return c.IsSetCard(SET_ELEMENTAL_HERO);
         }));
}

static void activate(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.tp, LOCATION_HAND);
  if (hand.empty()) return;
  Card picked = hand.RandomSelect(call.Opponent()).GetFirst();
  Duel::ConfirmCards(call.Opponent(), picked);
  if (picked.IsMonster() && picked.IsSetCard(SET_ELEMENTAL_HERO)) {
    Card destroyed = step::SelectOne(call.tp, HINTMSG_DESTROY, Opposing(call.tp, LOCATION_MZONE));
    if (destroyed) {
      Duel::HintSelection(destroyed);
      Duel::Destroy(destroyed, REASON_EFFECT);
    }
    if (Duel::SpecialSummon(picked, call.tp) > 0) return;
  }
  Duel::ShuffleHand(call.tp);
}

static void initial_effect(Card c) {
  Effect gamble = Activation(c, EVENT_BATTLE_DESTROYED)
                      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
                      .SetCondition(condition)
                      .SetTarget(target)
                      .SetOperation(activate)
                      .Register();
  step::KeepEventCardsFor(gamble, destroyed_yours, elemental_hero);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ELEMENTAL_HERO}};
}

}  // namespace c19024706
