// If this card is Normal or Special Summoned: you can add 1 Tistina monster from your Deck to your
// hand, except a card of this name, and LIGHT Tistina monsters you control gain 1000 ATK for the
// rest of this turn. If this card is sent to the Graveyard while a Field Spell is on the field: you
// can Special Summon this card, and for the rest of this turn you cannot Special Summon monsters
// from the hand or Graveyard, except Tistina monsters. You can use each effect of this card's name
// only once per turn.
#include "card_script.h"

namespace c30373970 {

constexpr Passcode id = 30373970;

static Query searched(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsSetCard(SET_TISTINA) && c.IsMonster() && !c.IsCode(id) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, searched(call.tp));
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, searched(call.tp));
  Card c = call.Handler();
  FieldEffect(c, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(
          [](Effect, Card m) { return m.IsAttribute(ATTRIBUTE_LIGHT) && m.IsSetCard(SET_TISTINA); })
      .SetValue(1000)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 2));
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return Duel::GetFieldGroupCount(call.tp, LOCATION_FZONE, LOCATION_FZONE) > 0 &&
           step::HasRoom(call.tp) && c.IsCanBeSpecialSummoned(call.e, call.tp);
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(c, call.tp));
  return true;
}

static void spop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) Duel::SpecialSummon(c, call.tp);
  step::LockSpecialSummons(
      call,
      [](Card m) {
        return m.IsLocation(LOCATION_HAND | LOCATION_GRAVE) && !m.IsSetCard(SET_TISTINA);
      },
      aux::Stringid(id, 3));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SEARCH | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_TISTINA}};
}

}  // namespace c30373970
