// Target 1 Archfiend monster you control: it gains 600 ATK, then you can destroy every monster your
// opponent controls whose original ATK is lower than its new ATK. Banish this card from your
// Graveyard, then target 1 Level 6 Fiend with 2500 ATK in your Graveyard: add it to your hand.
// Each once per turn.
#include "card_script.h"
#include "families/archfiend.h"

namespace c15725501 {

constexpr Passcode id = 15725501;
constexpr int kGain = 600;

static bool is_faceup_member(Card c) { return c.IsFaceup() && archfiend::IsMember(c); }

static bool atktg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(is_faceup_member);
  if (call.chkc || call.IsProbe()) return step::CanTarget(call, monsters);
  step::Target(call.tp, HINTMSG_ATKDEF, monsters);
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, CardsFrom(1, call.Opponent(), LOCATION_MZONE));
  return true;
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || tc.IsImmuneToEffect(call.e)) return;
  int before = tc.GetAttack();
  tc.UpdateAttack(kGain, RESET_NONE, call.Handler());
  int after = tc.GetAttack();
  if (after < before) return;
  Query weaker = Opposing(call.tp, LOCATION_MZONE).Where([after](Card c) {
    return c.IsFaceup() && c.GetBaseAttack() < after;
  });
  if (!Duel::IsExistingMatchingCard(weaker) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Duel::BreakEffect();
  Duel::Destroy(Duel::GetMatchingGroup(weaker), REASON_EFFECT);
}

static bool thfilter(Card c) {
  return c.IsLevel(6) && c.IsRace(RACE_FIEND) && c.IsAttack(2500) && c.IsAbleToHand();
}

static void thop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoHand(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, {id, 0})
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition(aux::StatChangeDamageStepCondition)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE, thfilter)))
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ARCHFIEND}};
}

}  // namespace c15725501
