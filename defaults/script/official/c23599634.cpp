// Special Summon 1 Artmage monster or CARD_MEDIUS_THE_PURE from your Deck. For the rest of this
// turn, the activation of your effects that Fusion Summon cannot be negated, and your opponent
// cannot respond to your Fusion Summons. You can banish this card from your Graveyard, targeting 1
// Artmage monster you control: return it to the hand, and if you do, destroy 1 card your opponent
// controls. You can use only 1 effect of this card's name per turn, and only once that turn.
#include "families/artmage.h"
#include "families/fusion_support.h"

namespace c23599634 {

constexpr Passcode id = 23599634;
constexpr Timing kOpponentsTiming =
    TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E;

static bool spfilter(Card c) { return artmage::IsMember(c) || c.IsCode(CARD_MEDIUS_THE_PURE); }

static Query recruits(const Call& call) { return Own(call.tp, LOCATION_DECK).Where(spfilter); }

static bool guards_fusions(Effect e, int link) {
  LinkInfo info = Duel::GetChainInfo(link);
  return info.triggering_player == e.GetHandlerPlayer() &&
         info.triggering_effect.IsHasCategory(CATEGORY_FUSION_SUMMON);
}

static bool fused(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsSummonPlayer(tp) && c.IsSummonType(SUMMON_TYPE_FUSION);
  });
}

static void spop(const Call& call) {
  Card c = call.Handler();
  step::SummonOne(call, recruits(call));
  aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 2));
  FieldEffect(c, EFFECT_CANNOT_INACTIVATE)
      .SetValue(guards_fusions)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  DuelWatcher(c, EVENT_SPSUMMON_SUCCESS)
      .SetCondition(fused)
      .SetOperation(fusion_support::LockAnswersToFusion(id))
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  DuelWatcher(c, EVENT_CHAIN_END)
      .SetOperation(fusion_support::LockAnswersAtChainEnd(id))
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static Query returnable(Player tp) { return Own(tp, LOCATION_MZONE).Where(artmage::IsReturnable); }

static bool thtg(const Call& call) {
  if (call.chkc) return returnable(call.tp).Matches(call.chkc);
  Group theirs = Duel::GetFieldGroup(call.Opponent(), LOCATION_ONFIELD);
  if (call.IsProbe()) return !theirs.empty() && Duel::IsExistingTarget(returnable(call.tp));
  Group target = step::Target(call.tp, HINTMSG_RTOHAND, returnable(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(target, call.tp));
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = theirs, .count = 1, .player = call.tp});
  return true;
}

static void thop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoHand(tc, REASON_EFFECT) == 0 ||
      !tc.IsLocation(LOCATION_HAND | LOCATION_EXTRA)) {
    return;
  }
  Group picked = step::Select(call.tp, HINTMSG_DESTROY, Opposing(call.tp, LOCATION_ONFIELD));
  if (picked.empty()) return;
  Duel::HintSelection(picked);
  Duel::Destroy(picked, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, kOpponentsTiming)
      .SetCountLimit(1, id)
      .Does(action::Summon(recruits, {}, action::Chosen::kForNoPlayer))
      .SetOperation(spop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_TOEXTRA | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, kOpponentsTiming)
      .SetCost(Cost::SelfBanish)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_MEDIUS_THE_PURE},
          .listed_series = {SET_ARTMAGE}};
}

}  // namespace c23599634
