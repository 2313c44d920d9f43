// Unaffected by the effects of Hole Normal Traps. If you activate a Hole Normal Trap: you can add 1
// Traptrix monster, other than this card's name, from your Deck to your hand, or Special Summon
// it. You can use this effect of this card's name only once per turn.
#include "families/traptrix.h"

namespace c28201945 {

constexpr Passcode id = 28201945;

static bool thcon(const Call& call) {
  return call.rp == call.tp && call.re.IsHasType(EFFECT_TYPE_ACTIVATE) &&
         traptrix::IsHoleNormalTrap(call.re.GetHandler());
}

static Query candidates(const Call& call) {
  bool room = step::HasRoom(call.tp);
  return Own(call.tp, LOCATION_DECK).Where([room, summonable = step::Summonable(call)](Card c) {
    return traptrix::Is(c) && c.IsMonster() && !c.IsCode(id) &&
           (c.IsAbleToHand() || (room && summonable(c)));
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsRelateToEffect(call.e) &&
           Duel::IsExistingMatchingCard(candidates(call));
  }
  return true;
}

static void thop(const Call& call) {
  bool room = step::HasRoom(call.tp);
  Card card = step::SelectOne(call.tp, HINTMSG_SPSUMMON, candidates(call));
  if (!card) return;
  if (room && step::Summonable(call)(card) &&
      (!card.IsAbleToHand() || Duel::SelectYesNo(call.tp, aux::Stringid(id, 1)))) {
    Duel::SpecialSummon(card, call.tp);
  } else {
    step::AddToHand(call.tp, card);
  }
}

static void initial_effect(Card c) {
  traptrix::AddHoleImmunity(c);

  OptionalTrigger(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SEARCH | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_TRAP_HOLE, SET_HOLE, SET_TRAPTRIX}};
}

}  // namespace c28201945
