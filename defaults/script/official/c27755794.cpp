// If the typhoon Spell is in your Graveyard, or your opponent controls no Spell or Trap: you can
// Special Summon this card from your hand. When the typhoon Spell or a Radiant Typhoon Quick-Play
// Spell Card is activated: you can Special Summon 1 Radiant Typhoon monster from your Deck whose
// name you do not control face-up; for the rest of this turn you cannot Special Summon, except WIND
// monsters. You can use each effect of this card's name once per turn; the summon by this card's
// own way only once per turn.
#include "families/radiant_typhoon.h"

namespace c27755794 {

constexpr Passcode id = 27755794;

static bool proccon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
           return c.IsCode(CARD_MYSTICAL_SPACE_TYPHOON);
         })) ||
         radiant_typhoon::NoOpposingSpellTrap(call.tp);
}

static bool spcon(const Call& call) {
  if (!call.re.IsHasType(EFFECT_TYPE_ACTIVATE)) return false;
  Card card = call.re.GetHandler();
  return card.IsCode(CARD_MYSTICAL_SPACE_TYPHOON) ||
         (radiant_typhoon::Is(card) && card.IsQuickPlaySpell());
}

static Query called(const Call& call) {
  Player tp = call.tp;
  return Own(tp, LOCATION_DECK).Where([tp, summonable = step::Summonable(call)](Card m) {
    Passcode code = m.GetCode();
    return radiant_typhoon::Is(m) && summonable(m) &&
           !Duel::IsExistingMatchingCard(
               Own(tp, LOCATION_MZONE).Where(aux::FaceupFilter([code](Card other) {
                 return other.IsCode(code);
               })));
  });
}

static bool sptg(const Call& call) { return step::FindToSummon(call, called(call)); }

static void spop(const Call& call) {
  if (step::HasRoom(call.tp)) {
    Card m = step::SelectOne(call.tp, HINTMSG_SPSUMMON, called(call));
    if (m) Duel::SpecialSummon(m, call.tp);
  }
  radiant_typhoon::LockToWind(call, id);
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, proccon)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_MYSTICAL_SPACE_TYPHOON},
          .listed_series = {SET_RADIANT_TYPHOON}};
}

}  // namespace c27755794
