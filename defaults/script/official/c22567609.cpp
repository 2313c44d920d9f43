// When this card is destroyed by battle and sent to the Graveyard: gain 1000 LP, then you can
// Special Summon any number of copies of it from your Deck in face-down Defense Position.
#include "card_script.h"

namespace c22567609 {

constexpr Passcode id = 22567609;
constexpr int kGain = 1000;
constexpr SummonOptions kFacedown = {.position = POS_FACEDOWN_DEFENSE};

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(call.tp, kGain));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(0, call.tp, LOCATION_DECK));
  return true;
}

static bool filter(Card c) { return c.IsCode(id); }

static void operation(const Call& call) {
  if (Duel::Recover(call.tp, kGain, REASON_EFFECT) <= 0) return;
  int most = step::MostAtOnce(call.tp, Duel::GetLocationCount(call.tp, LOCATION_MZONE));
  if (most <= 0) return;
  Query copies = Own(call.tp, LOCATION_DECK).Where(filter).Where(step::Summonable(call, kFacedown));
  if (Duel::IsExistingMatchingCard(copies) && step::AskFollowUp(call.tp, aux::Stringid(id, 1))) {
    Duel::SpecialSummon(step::Select(call.tp, HINTMSG_SPSUMMON, copies, 1, most), call.tp,
                        kFacedown);
  }
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_RECOVER | CATEGORY_SPECIAL_SUMMON | CATEGORY_SET)
      .SetCondition(aux::SentToGraveByBattle)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c22567609
