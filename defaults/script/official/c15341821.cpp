// When this card is sent to the Graveyard: Special Summon 2 Tokens in Defense Position. They
// cannot be Tributed for a Tribute Summon this turn.
#include "card_script.h"

namespace c15341821 {

// Registers a forced trigger for the card's arrival in the Graveyard. The target step accepts
// every probe and otherwise just declares two Tokens, so zones and summoning permission are tested
// only when the operation resolves.
constexpr Passcode id = 15341821;
// The Tokens use the two passcodes after the card's own, 15341822 and 15341823.
constexpr Passcode kFirstToken = id + 1, kSecondToken = id + 2;
constexpr StringId kNoTributeHint = aux::SystemString(3304);

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = 2});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 2, .player = call.tp});
  return true;
}

static void operation(const Call& call) {
  Player tp = call.tp;
  // With a single free zone nothing is summoned, since the two Tokens have to arrive together.
  if (step::IsOneAtATime(tp) || Duel::GetLocationCount(tp, LOCATION_MZONE) < 2) return;
  if (!Duel::IsPlayerCanSpecialSummonMonster(
          tp, {.code = kFirstToken, .level = 1, .race = RACE_PLANT, .attribute = ATTRIBUTE_WIND})) {
    return;
  }
  for (Passcode code : {kFirstToken, kSecondToken}) {
    Card token = Duel::CreateToken(tp, code);
    Duel::SpecialSummonStep(token, tp, {.position = POS_FACEUP_DEFENSE});
    // The restriction goes on between SpecialSummonStep and SpecialSummonComplete, so a Token
    // already bears it when the summon finishes. The reset drops it at the end of the turn.
    token.RegisterEffect(SingleEffect(call.Handler(), EFFECT_UNRELEASABLE_SUM)
                             .SetValue(1)
                             .SetDescription(kNoTributeHint)
                             .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
                             .SetReset(RESETS_STANDARD_PHASE_END),
                         /*forced=*/true);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kFirstToken}};
}

}  // namespace c15341821
