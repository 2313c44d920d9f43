// When your opponent activates a card or effect: Tribute 1 Level 5 or higher Reptile monster;
// negate that effect, and if you do, destroy that card. During your opponent's turn or yours: you
// can banish this card from your Graveyard, then target 1 Reptile monster in your Graveyard;
// Special Summon it, then Tribute 1 other monster you control. You can only use 1 effect of this
// card's name per turn, and only once that turn.
#include "card_script.h"

namespace c17954937 {

constexpr Passcode id = 17954937;

static bool negcon(const Call& call) {
  return call.rp == call.Opponent() && Duel::IsChainDisablable(call.ev);
}

static bool negcost(const Call& call) {
  return aux::PayWithTributes(
      call, {.filter = [](Card c) { return c.IsLevelAbove(5) && c.IsRace(RACE_REPTILE); }});
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Card rc = call.re.GetHandler();
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(call.eg));
  if (rc.IsRelateToEffect(call.re) && rc.IsDestructable()) {
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.eg));
  }
  return true;
}

static void negop(const Call& call) {
  Card rc = call.re.GetHandler();
  if (Duel::NegateEffect(call.ev) && rc.IsRelateToEffect(call.re)) {
    Duel::Destroy(rc, REASON_EFFECT);
  }
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsRace(RACE_REPTILE) && summonable(c);
  });
}

static Query tributes(Player tp) {
  return Own(tp, LOCATION_MZONE).Where(&Card::IsReleasableByEffect);
}

static bool sptg(const Call& call) {
  if (call.IsProbe() && !call.chkc &&
      (!step::HasRoom(call.tp) || !Duel::IsExistingMatchingCard(tributes(call.tp)))) {
    return false;
  }
  if (!step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, revived(call))) {
    return false;
  }
  if (!call.IsProbe()) {
    Duel::SetOperationInfo(CATEGORY_RELEASE,
                           {.cards = Duel::GetMatchingGroup(tributes(call.tp)), .count = 1});
  }
  return true;
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SpecialSummon(tc, call.tp) == 0) return;
  Card tribute = step::SelectOne(call.tp, HINTMSG_RELEASE, tributes(call.tp).Except(tc));
  if (!tribute) return;
  Duel::HintSelection(tribute);
  Duel::Release(tribute, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE | CATEGORY_DESTROY)
      .SetCountLimit(1, id)
      .SetCondition(negcon)
      .SetCost(negcost)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_RELEASE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17954937
