// Activate 1 of these effects, or, if you control 2 or more face-up Six Samurai monsters, both:
// Special Summon 1 Six Samurai monster with 2000 or less ATK from your hand or Graveyard; or change
// 1 monster with 2000 or less ATK your opponent controls to face-down Defense Position. You can
// banish this card from your Graveyard, then target 1 Six Samurai monster in your Graveyard; add it
// to your hand. You can use only 1 effect of this card's name per turn, and only once that turn.
#include "families/six_samurai.h"

namespace c28273805 {

constexpr Passcode id = 28273805;

static Query summoned(const Call& call) {
  Query candidates = Own(call.tp, LOCATION_HAND | LOCATION_GRAVE)
                         .Where([](Card c) { return six_samurai::Is(c) && c.IsAttackBelow(2000); })
                         .Where(step::Summonable(call));
  return step::GraveGuarded(call, candidates);
}

static Query turned(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsAttackBelow(2000) && c.IsCanTurnSet();
  });
}

static bool can_summon(const Call& call) {
  return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(summoned(call));
}

static bool can_turn(const Call& call) { return Duel::IsExistingMatchingCard(turned(call)); }

static bool target(const Call& call) {
  if (call.IsProbe()) return can_summon(call) || can_turn(call);
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_GRAVE));
  Duel::SetPossibleOperationInfo(
      CATEGORY_POSITION, {.count = 1, .player = call.Opponent(), .param = POS_FACEDOWN_DEFENSE});
  return true;
}

static void activate(const Call& call) {
  bool summon = can_summon(call), turn = can_turn(call);
  if (!summon && !turn) return;
  bool both = summon && turn &&
              Duel::GetMatchingGroupCount(
                  Own(call.tp, LOCATION_MZONE).Where(six_samurai::IsFaceupMonster)) >= 2;
  int choice = Duel::SelectEffect(
      call.tp,
      {{summon, aux::Stringid(id, 2)}, {turn, aux::Stringid(id, 3)}, {both, aux::Stringid(id, 4)}});
  bool summoned_part = false;
  if (choice & 1) {
    Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned(call));
    if (monster) Duel::SpecialSummon(monster, call.tp);
    summoned_part = true;
  }
  if (choice & 2) {
    Card monster = step::SelectOne(call.tp, HINTMSG_POSCHANGE, turned(call));
    if (!monster) return;
    Duel::HintSelection(monster);
    if (summoned_part) Duel::BreakEffect();
    Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE);
  }
}

static bool thtg(const Call& call) {
  Query returned = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return six_samurai::Is(c) && c.IsMonsterCard() && c.IsAbleToHand();
  });
  return step::TargetAndDeclareForPlayer(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, returned);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_POSITION | CATEGORY_SET)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SIX_SAMURAI}};
}

}  // namespace c28273805
