// You can discard 1 Spell; Special Summon this card from your hand. If this card is Normal or
// Special Summoned: you can Special Summon 1 of the listed monster from your Deck or Graveyard; you
// cannot Special Summon from the Extra Deck for the rest of this turn, except Machine monsters. You
// can banish this card from your Graveyard; add 1 of the listed monster from among your banished
// cards or Graveyard to your hand, or Special Summon it. You can use each effect of this card's
// name once per turn.
#include "families/sky_striker.h"

namespace c20357457 {

constexpr Passcode id = 20357457;
constexpr Passcode kListed = 37351133;

static Query listed(const Call& call, Location places) {
  return Own(call.tp, places).Where([summonable = step::Summonable(call)](Card m) {
    return m.IsCode(kListed) && summonable(m);
  });
}

static bool sptg(const Call& call) {
  return step::FindToSummon(call, listed(call, LOCATION_DECK | LOCATION_GRAVE), PLAYER_0);
}

static void spop(const Call& call) {
  step::LockSpecialSummons(
      call, [](Card m) { return m.IsLocation(LOCATION_EXTRA) && !m.IsRace(RACE_MACHINE); },
      aux::Stringid(id, 3));
  aux::addTempLizardCheck(call.Handler(), call.tp,
                          [](Card m) { return !m.IsOriginalRace(RACE_MACHINE); });
  if (!step::HasRoom(call.tp)) return;
  Card m = step::SelectOne(call.tp, HINTMSG_SPSUMMON,
                           step::GraveGuarded(call, listed(call, LOCATION_DECK | LOCATION_GRAVE)));
  if (m) Duel::SpecialSummon(m, call.tp);
}

static Query recovered(const Call& call) {
  return Own(call.tp, LOCATION_REMOVED | LOCATION_GRAVE)
      .Where([able = step::AbleToHandOrSummon(call)](Card m) {
        return m.IsFaceup() && m.IsCode(kListed) && able(m);
      });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(recovered(call));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND,
                                 CardsFrom(1, PLAYER_0, LOCATION_REMOVED | LOCATION_GRAVE));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, PLAYER_0, LOCATION_REMOVED | LOCATION_GRAVE));
  return true;
}

static void thop(const Call& call) {
  Card m = step::SelectOne(call.tp, HINTMSG_SPSUMMON, step::GraveGuarded(call, recovered(call)));
  if (m) step::ToHandOrSummon(call, m, aux::Stringid(id, 4));
}

static void initial_effect(Card c) {
  sky_striker::AddSpellDiscardEntry(c, id);

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(sptg)
      .SetOperation(spop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 2})
      .SetCost(Cost::SelfBanish)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kListed},
          .listed_series = {SET_SKY_STRIKER}};
}

}  // namespace c20357457
