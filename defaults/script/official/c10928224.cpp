// If an Amazoness card is Normal or Special Summoned to your field: you can Special Summon this
// card from your hand or Graveyard, once per turn. On the field and in the Graveyard its name
// becomes 10979723. It gains 100 ATK for each Amazoness card in your Graveyard.
#include "families/amazoness.h"

namespace c10928224 {

constexpr Passcode id = 10928224;
constexpr Passcode kNamesake = 10979723;

static int atkval(Effect, Card c) {
  Query members = Own(c.GetControler(), LOCATION_GRAVE).Where(amazoness::IsMember);
  return 100 * Duel::GetMatchingGroupCount(members);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND | LOCATION_GRAVE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(amazoness::SummonedOwnMember)
      .Does(action::SummonSelf())
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  SingleEffect(c, EFFECT_CHANGE_CODE)
      .WhileIn(LOCATION_MZONE | LOCATION_GRAVE)
      .SetValue(kNamesake)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNamesake},
          .listed_series = {SET_AMAZONESS}};
}

}  // namespace c10928224
