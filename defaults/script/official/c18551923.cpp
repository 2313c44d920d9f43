// Evil Eye monster. When Normal Summoned: target another Evil Eye card in your Graveyard and add it
// to the hand. Once per turn by name, while Evil Eye of Selene is equipped to it: target a monster
// in the opponent's Graveyard and banish it; at the next Standby Phase, banish a card from your own
// Graveyard.
#include "families/evil_eye.h"

namespace c18551923 {

constexpr Passcode id = 18551923;

static Query recoverable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return evil_eye::IsEvilEye(c) && !c.IsCode(id) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.chkc) return recoverable(call).Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(recoverable(call));
  Group target = step::Target(call.tp, HINTMSG_ATOHAND, recoverable(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND,
                         {.cards = target, .count = int(target.size()), .param = LOCATION_GRAVE});
  return true;
}

static void thop(const Call& call) {
  Card target = step::RelatedTarget(call);
  if (target) step::AddToHand(call.tp, target);
}

static Query banishable(const Call& call) {
  return Opposing(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsMonster() && c.IsAbleToRemove();
  });
}

static bool rmtg(const Call& call) {
  if (call.chkc) return banishable(call).Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(banishable(call));
  Group target = step::Target(call.tp, HINTMSG_REMOVE, banishable(call));
  evil_eye::OweNextStandby(call.Handler(), id);
  Duel::SetOperationInfo(CATEGORY_REMOVE, {.cards = target, .count = int(target.size())});
  return true;
}

static bool dutytg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_REMOVE,
                         {.cards = Duel::GetFieldGroup(call.tp, LOCATION_GRAVE), .count = 1});
  return true;
}

static void dutyop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_REMOVE, Own(call.tp, LOCATION_GRAVE));
  if (card) Duel::Remove(card, POS_FACEUP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_LEAVE_GRAVE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_CARD_TARGET)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCondition(evil_eye::SeleneEquipped)
      .SetTarget(rmtg)
      .SetOperation(step::BanishTargets)
      .Register();

  evil_eye::Duty(c, id, aux::Stringid(id, 2), CATEGORY_REMOVE | CATEGORY_LEAVE_GRAVE)
      .SetTarget(dutytg)
      .SetOperation(dutyop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_EVIL_EYE_SELENE},
          .listed_series = {SET_EVIL_EYE}};
}

}  // namespace c18551923
