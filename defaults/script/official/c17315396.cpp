// You can discard 1 card; Special Summon this card from your hand in Defense Position, then you can
// Special Summon 1 of its partner (78552773) from your hand or Deck. You cannot Special Summon from
// the Extra Deck the turn you activate this effect, except Synchro Monsters. Once per turn.
#include "card_script.h"

namespace c17315396 {

constexpr Passcode id = 17315396;
constexpr Passcode kPartner = 78552773;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static bool synchro(Card c) { return c.IsType(TYPE_SYNCHRO); }

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call, kInDefense);
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  Query partners = Own(call.tp, LOCATION_HAND | LOCATION_DECK)
                       .Where([](Card m) { return m.IsCode(kPartner); })
                       .Where(step::Summonable(call));
  if (step::SummonSelfWith(call, kInDefense) && step::HasRoom(call.tp) &&
      Duel::IsExistingMatchingCard(partners) && step::AskFollowUp(call.tp, aux::Stringid(id, 1))) {
    step::SummonOne(call, partners);
  }
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(Cost::AND(
          {Cost::DiscardOther(), Cost::SummonFromExtraOnly(id, synchro, aux::Stringid(id, 2)),
           aux::LizardCheckCost([](Card m) { return !m.IsOriginalType(TYPE_SYNCHRO); })}))
      .SetTarget(sptg)
      .SetOperation(spop)
      .SetCountLimit(1, id)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kPartner}}; }

}  // namespace c17315396
