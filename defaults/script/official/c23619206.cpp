// If this card is Normal Summoned: you can send 1 Simorgh card from your Deck to the Graveyard,
// except one of this card's name. You can only use this effect of this card's name once per turn.
// If your opponent controls no cards in their Spell & Trap Zones: you can Special Summon this card
// from your Graveyard in Defense Position, but banish it when it leaves the field. For the rest of
// this turn you cannot Special Summon monsters, except Winged Beast monsters. You can only use this
// effect of this card's name once per turn.
#include "families/simorgh.h"

namespace c23619206 {

constexpr Passcode id = 23619206;

static bool tgfilter(Card c) {
  return c.IsSetCard(SET_SIMORGH) && !c.IsCode(id) && c.IsAbleToGrave();
}

static bool spcon(const Call& call) {
  return !Duel::IsExistingMatchingCard(
      Opposing(call.tp, LOCATION_SZONE).Where([](Card c) { return c.GetSequence() < 5; }));
}

constexpr SummonOptions kDefense = {.position = POS_FACEUP_DEFENSE};

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && Duel::SpecialSummon(c, call.tp, kDefense) != 0) step::BanishOnLeaving(c, c);
  step::LockSpecialSummons(
      call, [](Card m) { return !m.IsRace(RACE_WINGEDBEAST); }, aux::Stringid(id, 2));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .Does(action::SendToGrave(Yours(LOCATION_DECK, tgfilter)))
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Does(action::SummonSelf(kDefense))
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_SIMORGH}};
}

}  // namespace c23619206
