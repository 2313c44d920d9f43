// If this card is Normal or Special Summoned: you can place 1 Machine monster whose ATK and DEF are
// equal from your Deck on top of your Deck. You can banish this card from your Graveyard, then
// target 1 other Machine monster in your Graveyard whose ATK and DEF are equal; Special Summon it
// in Defense Position. Each once per turn.
#include "card_script.h"

namespace c23384666 {

constexpr Passcode id = 23384666;

static bool is_even_machine(Card c) {
  return c.IsMonster() && c.IsRace(RACE_MACHINE) && c.GetDefense() == c.GetAttack();
}

static Query in_deck(Player tp) { return Own(tp, LOCATION_DECK).Where(is_even_machine); }

static bool sttg(const Call& call) {
  if (!call.IsProbe()) return true;
  return Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) >= 2 &&
         Duel::IsExistingMatchingCard(in_deck(call.tp));
}

static void stop(const Call& call) {
  step::PlaceOnTop(call.tp, aux::Stringid(id, 2), in_deck(call.tp));
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::SpecialSummon(tc, call.tp, {.position = POS_FACEUP_DEFENSE});
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, id)
      .SetTarget(sttg)
      .SetOperation(stop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .Does(action::SummonTarget(
          [](const Call& call) {
            return Own(call.tp, LOCATION_GRAVE).Except(call.Handler()).Where(is_even_machine);
          },
          {.position = POS_FACEUP_DEFENSE}))
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c23384666
