// You can activate a card of this name only once per turn. Pay 1000 LP for each Valkyrie monster
// with different names in your Graveyard that you target; Special Summon them. Then your opponent
// can Special Summon monsters with 2000 or less ATK from their Graveyard, up to the number you
// summoned.
#include "card_script.h"

namespace c17956906 {

constexpr Passcode id = 17956906;
constexpr int kCostProbed = 10;

// Any effect that would change a cost of 1000 LP forbids the activation.
static bool condition(const Call& call) {
  for (Effect change : Duel::GetPlayerEffect(call.tp, EFFECT_LPCOST_CHANGE)) {
    Callback value = change.GetValue();
    int changed =
        value.IsFunction() ? value(change, call.e, call.tp, 1000).Int() : value(change).Int();
    if (changed != 1000) return false;
  }
  return true;
}

static bool cost(const Call& call) {
  if (call.IsProbe()) call.e.SetLabel(kCostProbed);
  return true;
}

static Query candidates(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([e = call.e, tp = call.tp](Card c) {
    return c.IsMonster() && c.IsSetCard(SET_VALKYRIE) && c.IsCanBeSpecialSummoned(e, tp) &&
           c.IsCanBeEffectTarget(e);
  });
}

static bool target(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) {
    return call.e.GetLabel() == kCostProbed && step::HasRoom(call.tp) &&
           Duel::IsExistingMatchingCard(candidates(call)) && Duel::CheckLPCost(call.tp, 1000);
  }
  Group pool = Duel::GetMatchingGroup(candidates(call));
  int most = step::IsOneAtATime(call.tp)
                 ? 1
                 : std::min(pool.GetClassCount(&Card::GetCode),
                            Duel::GetLocationCount(call.tp, LOCATION_MZONE));
  std::vector<int> numbers;
  for (int p = 1; p <= most; ++p) {
    if (Duel::CheckLPCost(call.tp, 1000 * p)) numbers.push_back(p);
  }
  // Brought from the hand, this card may itself take the last room that a limit on the cards a
  // player holds on the field left for a monster: then nothing can be revived, and nothing is
  // declared, paid or targeted.
  if (numbers.empty()) return true;
  Duel::Hint(HINT_SELECTMSG, call.tp, aux::Stringid(id, 0));
  int count = Duel::AnnounceNumber(call.tp, numbers);
  Duel::PayLPCost(call.tp, 1000 * count);
  Group picked = aux::SelectUnselectGroup(
      call.tp, pool, {.min = count, .check = aux::dncheck, .hint = HINTMSG_SPSUMMON});
  Duel::SetTargetCard(picked);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(picked));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, call.Opponent(), LOCATION_GRAVE));
  return true;
}

static void activate(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  int room = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (room <= 0) return;
  if (step::IsOneAtATime(call.tp)) room = 1;
  if (targets.size() > room) targets = step::Select(call.tp, HINTMSG_SPSUMMON, targets, room);
  int summoned = Duel::SpecialSummon(targets, call.tp);
  if (summoned == 0) return;

  Player them = call.Opponent();
  Query answers = Own(them, LOCATION_GRAVE).Where([e = call.e, them](Card c) {
    return c.IsMonster() && c.IsAttackBelow(2000) && c.IsCanBeSpecialSummoned(e, them);
  });
  int bound = std::min(Duel::GetLocationCount(them, LOCATION_MZONE), summoned);
  if (bound <= 0 || !Duel::IsExistingMatchingCard(answers) ||
      !Duel::SelectYesNo(them, aux::Stringid(id, 1))) {
    return;
  }
  Duel::BreakEffect();
  if (step::IsOneAtATime(them)) bound = 1;
  Group called = step::Select(them, HINTMSG_SPSUMMON, answers, 1, bound);
  Duel::SpecialSummon(called, them);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VALKYRIE}};
}

}  // namespace c17956906
