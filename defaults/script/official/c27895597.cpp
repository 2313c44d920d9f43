// Activate only while you control a face-up Fortune Lady monster, once per turn by name: Special
// Summon 1 Fortune Lady monster from your Deck whose name no face-up card you control bears. For
// the rest of this turn you cannot Special Summon from the Extra Deck, except Synchro monsters.
#include "card_script.h"

namespace c27895597 {

constexpr Passcode id = 27895597;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_FORTUNE_LADY);
  }));
}

static Query summonable(const Call& call) {
  Player tp = call.tp;
  return Own(tp, LOCATION_DECK)
      .Where([tp](Card c) {
        Passcode code = c.GetCode();
        return c.IsSetCard(SET_FORTUNE_LADY) &&
               !Duel::IsExistingMatchingCard(Own(tp, LOCATION_ONFIELD).Where([code](Card other) {
                 return other.IsFaceup() && other.IsCode(code);
               }));
      })
      .Where(step::Summonable(call));
}

static bool target(const Call& call) { return step::FindToSummon(call, summonable(call)); }

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call));
  if (monster) Duel::SpecialSummon(monster, call.tp);
  if (!call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) return;
  step::LockSpecialSummons(
      call, [](Card c) { return c.IsLocation(LOCATION_EXTRA) && !c.IsType(TYPE_SYNCHRO); },
      aux::Stringid(id, 1));
  aux::addTempLizardCheck(call.Handler(), call.tp,
                          [](Card c) { return !c.IsOriginalType(TYPE_SYNCHRO); });
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FORTUNE_LADY}};
}

}  // namespace c27895597
