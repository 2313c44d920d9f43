// Evil Eye Spell. Once per turn by name: Special Summon an Evil Eye monster from your hand or
// Graveyard, or also from your Deck while you have a face-up Evil Eye of Selene in your Spell &
// Trap Zone.
#include "families/evil_eye.h"

namespace c17616743 {

constexpr Passcode id = 17616743;

static Location places(Player tp) {
  bool selene = Duel::IsExistingMatchingCard(Own(tp, LOCATION_STZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(CARD_EVIL_EYE_SELENE);
  }));
  return LOCATION_HAND | LOCATION_GRAVE | (selene ? LOCATION_DECK : LOCATION_NONE);
}

static Filter summonable(const Call& call) {
  return [call](Card m) {
    return evil_eye::IsEvilEye(m) && m.IsCanBeSpecialSummoned(call.e, call.tp);
  };
}

static bool target(const Call& call) {
  Location from = places(call.tp);
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) &&
           Duel::IsExistingMatchingCard(Own(call.tp, from).Where(summonable(call)));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, from));
  Duel::SetPossibleOperationInfo(
      CATEGORY_SPECIAL_SUMMON,
      CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_GRAVE | LOCATION_DECK));
  return true;
}

static void operation(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Location from = places(call.tp);
  Card monster =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON,
                      Own(call.tp, from).Where(aux::NecroValleyFilter(summonable(call))));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_EVIL_EYE_SELENE},
          .listed_series = {SET_EVIL_EYE}};
}

}  // namespace c17616743
