// 2 Level 6 monsters. This card is also always treated as a Utopia card. If this card is Xyz
// Summoned: the ATK of all face-up monsters your opponent currently controls becomes 0. Once per
// turn (Quick Effect): you can detach 1 material from this card, then target 1 Xyz Monster you
// control and 1 Utopia monster in your Graveyard; banish the first, and if you do, Special Summon
// the second, then gain 1250 Life Points.
#include "card_script.h"

namespace c21521304 {

constexpr Passcode id = 21521304;

static void atkop(const Call& call) {
  for (Card monster : Duel::GetMatchingGroup(
           Opposing(call.tp, LOCATION_MZONE).Where([](Card m) { return m.IsFaceup(); }))) {
    step::Give(call.Handler(), monster, EFFECT_SET_ATTACK_FINAL, 0);
  }
}

static Query banished(Player tp) {
  int zones = Duel::GetLocationCount(tp, LOCATION_MZONE);
  return Own(tp, LOCATION_MZONE).Where([zones](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_XYZ) && c.IsAbleToRemove() &&
           (zones > 0 || c.GetSequence() < 5);
  });
}

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsSetCard(SET_UTOPIA) && summonable(c);
  });
}

static bool rmtg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -1 &&
           Duel::IsExistingTarget(banished(call.tp)) && Duel::IsExistingTarget(summoned(call));
  }
  Group first = step::Target(call.tp, HINTMSG_REMOVE, banished(call.tp));
  Group second = step::Target(call.tp, HINTMSG_SPSUMMON, summoned(call));
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(first));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(second));
  Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(call.tp, 1250));
  return true;
}

static Card declared(Category category) {
  std::optional<OperationInfo> info = Duel::GetOperationInfo(0, category);
  return info ? info->cards.GetFirst() : Card();
}

static void rmop(const Call& call) {
  Card first = declared(CATEGORY_REMOVE);
  if (!first || !first.IsRelateToEffect(call.e) ||
      Duel::Remove(first, POS_FACEUP, REASON_EFFECT) == 0) {
    return;
  }
  Card second = declared(CATEGORY_SPECIAL_SUMMON);
  if (!second || !second.IsRelateToEffect(call.e) || Duel::SpecialSummon(second, call.tp) == 0) {
    return;
  }
  Duel::BreakEffect();
  Duel::Recover(call.tp, 1250, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.AddSetcodesRule(SET_UTOPIA);
  Xyz::AddProcedure(c, {.level = 6, .count = 2});
  c.EnableReviveLimit();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition([](const Call& call) { return call.Handler().IsXyzSummoned(); })
      .SetOperation(atkop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_REMOVE | CATEGORY_SPECIAL_SUMMON | CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_UTOPIA}, .xyz_number = 39};
}

}  // namespace c21521304
