// Activate only while you have no card in your Field Zone and every face-up monster you control is
// a Zombie monster: activate 1 62188962 directly from your Deck, then you can Special Summon 1 DARK
// Vampire monster from your Graveyard in Defense Position. You can only activate 1 card of this
// name per turn.
#include "card_script.h"

namespace c22900598 {

constexpr Passcode id = 22900598;
constexpr Passcode kField = 62188962;

static bool condition(const Call& call) {
  if (Duel::GetFieldCard(call.tp, LOCATION_FZONE, 0)) return false;
  Group faceup = Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
  return !faceup.empty() && !faceup.IsExists([](Card c) { return !c.IsRace(RACE_ZOMBIE); });
}

static Query field_spells(Player tp) {
  return Own(tp, LOCATION_DECK).Where([tp](Card c) {
    if (!c.IsCode(kField)) return false;
    Effect activation = c.GetActivateEffect();
    return activation && activation.IsActivatable(tp, {.location = true, .target = true});
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(field_spells(call.tp));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  return true;
}

static void activate(const Call& call) {
  Card field = Duel::GetFirstMatchingCard(field_spells(call.tp));
  if (!field || !Duel::ActivateFieldSpell(field, call)) return;
  if (!step::HasRoom(call.tp)) return;
  const SummonOptions defense = {.position = POS_FACEUP_DEFENSE};
  Query vampires =
      Own(call.tp, LOCATION_GRAVE)
          .Where(aux::NecroValleyFilter([summonable = step::Summonable(call, defense)](Card c) {
            return c.IsMonster() && c.IsSetCard(SET_VAMPIRE) && c.IsAttribute(ATTRIBUTE_DARK) &&
                   summonable(c);
          }));
  if (!Duel::IsExistingMatchingCard(vampires) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    return;
  }
  Duel::BreakEffect();
  Card vampire = step::SelectOne(call.tp, HINTMSG_SPSUMMON, vampires);
  if (vampire) Duel::SpecialSummon(vampire, call.tp, defense);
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
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kField},
          .listed_series = {SET_VAMPIRE}};
}

}  // namespace c22900598
