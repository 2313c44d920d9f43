// Once per turn, you can Special Summon this card from your hand by discarding 1 other card; it is
// then treated as the Dark Magician Girl while face-up on the field. If this card is Normal or
// Special Summoned: you can add 1 card with the passcode of the Shining Sarcophagus from your Deck
// to your hand (once per turn by name). Gains 300 ATK for each monster in either Graveyard that
// mentions the Shining Sarcophagus.
#include "card_script.h"

namespace c2501624 {

constexpr Passcode id = 2501624;

static void take_name(const Call& call, const Group&) {
  ArrivalEffect(call.c, EFFECT_CHANGE_CODE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetValue(CARD_DARK_MAGICIAN_GIRL)
      .SetReset(RESET_EVENT | (RESETS_STANDARD & ~RESET_TOFIELD))
      .Register();
}

static int atkval(Effect e) {
  return 300 * Duel::GetMatchingGroupCount(
                   Places(e.GetHandler().GetControler(), LOCATION_GRAVE, LOCATION_GRAVE)
                       .Where([](Card m) {
                         return m.IsMonster() && m.ListsCode(CARD_SHINING_SARCOPHAGUS);
                       }));
}

static void initial_effect(Card c) {
  PaidProcedure(c, LOCATION_HAND, price::Discard().If(when::HasRoom).Then(take_name))
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(
          Yours(LOCATION_DECK, [](Card s) { return s.IsCode(CARD_SHINING_SARCOPHAGUS); }),
          action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_DARK_MAGICIAN_GIRL, CARD_SHINING_SARCOPHAGUS}};
}

}  // namespace c2501624
