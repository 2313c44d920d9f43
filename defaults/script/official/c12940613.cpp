// Target 1 Madolche monster in your Graveyard: shuffle it into the Deck, and if you do, all
// Madolche monsters you control gain 800 ATK and DEF. Then you can shuffle 1 monster from your
// Graveyard into the Deck.
#include "families/madolche.h"

namespace c12940613 {

// Resolves as a chain of conditions: the targeted card must reach the Deck before any monster is
// boosted, and at least one boost must take hold before the second shuffle is offered. Activation
// needs a face-up Madolche monster as well as a legal target, so there is something to boost.
constexpr Passcode id = 12940613;

static Query targets(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return madolche::IsMonster(c) && c.IsAbleToDeck();
  });
}

static bool target(const Call& call) {
  // Checks a single proposed card against the same query that the selection below uses.
  if (call.chkc) return targets(call).Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(
               Own(call.tp, LOCATION_MZONE).Where(madolche::IsFaceupMonster)) &&
           step::CanTarget(call, targets(call));
  }
  Group tg = step::Target(call.tp, HINTMSG_TODECK, targets(call));
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(tg));
  Duel::SetPossibleOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  bool boosted = false;
  for (Card m :
       Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(madolche::IsFaceupMonster))) {
    // Read before the boosts so their effect can be measured. A monster going from 1500 to 2300
    // ATK sets boosted, while one whose ATK and DEF both stay put doesn't; one changed monster is
    // enough.
    int atk = m.GetAttack(), def = m.GetDefense();
    step::Give(call.Handler(), m, EFFECT_UPDATE_ATTACK, 800);
    step::Give(call.Handler(), m, EFFECT_UPDATE_DEFENSE, 800);
    if (m.GetAttack() != atk || m.GetDefense() != def) boosted = true;
  }
  if (!boosted) return;
  // Wider than the first target: this accepts monsters outside the archetype.
  Query more = step::GraveGuarded(call, Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsMonster() && c.IsAbleToDeck();
  }));
  // The player is asked only if a card is there to shuffle.
  if (!Duel::IsExistingMatchingCard(more) || !step::AskFollowUp(call.tp, aux::Stringid(id, 0))) {
    return;
  }
  Card card = step::SelectOne(call.tp, HINTMSG_TODECK, more);
  if (card) Duel::SendtoDeck(card, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition([](const Call&) { return aux::StatChangeDamageStepCondition(); })
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MADOLCHE}};
}

}  // namespace c12940613
