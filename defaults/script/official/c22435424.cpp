// Cannot be Normal Summoned or Set; must be Special Summoned by a card effect. While a face-up
// Drytron card is on the field: you can Special Summon this card from your hand or Graveyard; it
// is banished when it leaves the field (once per turn by name). If this card is Special Summoned:
// you can add 1 Drytron monster other than this card's name from your Deck to your hand (once per
// turn by name). You cannot Ritual Summon monsters other than Machines the turn you use either
// effect.
#include "card_script.h"
#include "families/drytron.h"

namespace c22435424 {

constexpr Passcode id = 22435424;

static bool non_machine_ritual(Effect, Card c, Player, SummonType type) {
  return (type & SUMMON_TYPE_RITUAL) == SUMMON_TYPE_RITUAL && !c.IsRace(RACE_MACHINE);
}

static bool ritual_lock(const Call& call) {
  if (call.IsProbe()) return Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_SPSUMMON) == 0;
  step::LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON, aux::Stringid(id, 2), EFFECT_FLAG_OATH)
      .SetTarget(non_machine_ritual);
  return true;
}

static bool spcon(const Call&) {
  return Duel::IsExistingMatchingCard(Both(LOCATION_ONFIELD).Where(drytron::IsFaceupDrytron));
}

static bool thfilter(Card c) { return drytron::IsDrytron(c) && c.IsMonster() && !c.IsCode(id); }

static void initial_effect(Card c) {
  c.EnableUnsummonable();
  c.AddMustBeSpecialSummonedByCardEffect();

  Ignition(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetCost(ritual_lock)
      .Does(action::SummonSelfBanishedOnLeaving())
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCost(ritual_lock)
      .Register();

  Duel::AddCustomActivityCounter(id, ACTIVITY_SPSUMMON, [](Card m) {
    return !m.IsSummonType(SUMMON_TYPE_RITUAL) || m.IsRace(RACE_MACHINE);
  });
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_DRYTRON}};
}

}  // namespace c22435424
