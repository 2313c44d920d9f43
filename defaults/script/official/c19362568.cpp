// Activate 1 of these effects; you can only activate 1 card of this name per turn.
// - Target 1 Windwitch monster in your Graveyard; Special Summon it in Defense Position.
// - When your opponent activates a card or effect in response to the effect of a Windwitch
//   monster you control: negate that effect.
#include "families/windwitch.h"

namespace c19362568 {

constexpr Passcode id = 19362568;

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where(windwitch::IsMonster)
      .Where(step::Summonable(call, {.position = POS_FACEUP_DEFENSE}));
}

static bool sptg(const Call& call) {
  if (call.chkc) return step::CanTarget(call, revived(call));
  if (call.IsProbe()) return step::HasRoom(call.tp) && step::CanTarget(call, revived(call));
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  Group target = step::Target(call.tp, HINTMSG_SPSUMMON, revived(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target));
  return true;
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::SpecialSummon(tc, call.tp, {.position = POS_FACEUP_DEFENSE});
}

static bool negcon(const Call& call) {
  int answered = call.ev - 1;
  if (answered < 1) return false;
  LinkInfo link = Duel::GetChainInfo(answered);
  Card source = link.triggering_effect.GetHandler();
  return link.triggering.controler == call.tp && source && source.IsMonster() &&
         windwitch::Is(source) && call.rp == call.Opponent() &&
         !call.re.GetHandler().IsDisabled() && Duel::IsChainDisablable(call.ev);
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return !call.re.GetHandler().IsStatus(STATUS_DISABLED);
  Duel::SetOperationInfo(CATEGORY_DISABLE, {.cards = call.eg, .count = 1});
  return true;
}

static void negop(const Call& call) { Duel::NegateEffect(call.ev); }

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DISABLE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WINDWITCH}};
}

}  // namespace c19362568
