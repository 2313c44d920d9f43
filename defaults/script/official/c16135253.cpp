// When this card is destroyed by battle and sent to the Graveyard: roll a die. You can Special
// Summon 1 Fairy of that Level from your Graveyard; on a 6, one of Level 6 or higher.
#include "card_script.h"

namespace c16135253 {

constexpr Passcode id = 16135253;

static bool target(const Call& call) {
  return step::Declare(call, CATEGORY_DICE, Amount(call.tp, 1));
}

static void operation(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  int roll = Duel::TossDice(call.tp, 1)[0];
  auto fits = [roll](Card c) {
    return c.IsRace(RACE_FAIRY) && (roll < 6 ? c.GetLevel() == roll : c.GetLevel() >= 6);
  };
  Query fairies = Own(call.tp, LOCATION_GRAVE)
                      .Where(fits)
                      .Where(aux::NecroValleyFilter(step::Summonable(call)));
  if (Duel::IsExistingMatchingCard(fairies) && Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    Duel::SpecialSummon(step::Select(call.tp, HINTMSG_SPSUMMON, fairies), call.tp);
  }
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DICE | CATEGORY_SPECIAL_SUMMON)
      .SetCondition(aux::SentToGraveByBattle)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .roll_dice = true}; }

}  // namespace c16135253
