// If you control a Fiend monster (Quick Effect): you can Special Summon this card from your hand,
// then you can destroy 1 monster you control that is the monster named Yubel or mentions it. You
// can banish this card from your Graveyard; Special Summon 1 Fiend monster with 0 ATK and 0 DEF
// from your hand or Graveyard, except a card of this name. You can use each effect of this card's
// name only once per turn.
#include "card_script.h"

namespace c24215921 {

constexpr Passcode id = 24215921;

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_FIEND);
  }));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, CardsFrom(1, call.tp, LOCATION_ONFIELD));
  return true;
}

static bool tied_to_yubel(Card c) {
  return c.IsFaceup() && (c.IsCode(CARD_YUBEL) || c.ListsCode(CARD_YUBEL));
}

static void spop(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Query tied = Own(call.tp, LOCATION_MZONE).Where(tied_to_yubel);
  if (!Duel::IsExistingMatchingCard(tied) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Card doomed = step::SelectOne(call.tp, HINTMSG_DESTROY, tied);
  if (!doomed) return;
  Duel::HintSelection(doomed);
  Duel::BreakEffect();
  Duel::Destroy(doomed, REASON_EFFECT);
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_GRAVE)
      .Except(call.Handler())
      .Where([summonable = step::Summonable(call)](Card c) {
        return c.IsMonster() && c.IsRace(RACE_FIEND) && c.IsAttack(0) && c.IsDefense(0) &&
               !c.IsCode(id) && summonable(c);
      });
}

static bool revtg(const Call& call) { return step::FindToSummon(call, revived(call), PLAYER_0); }

static void revop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card monster =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, step::GraveGuarded(call, revived(call)));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DESTROY)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(revtg)
      .SetOperation(revop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_YUBEL, id}};
}

}  // namespace c24215921
