// Cannot be used as Xyz Material, except for the Xyz Summon of an Insect monster. When you Normal
// Summon a Level 3 Insect monster: you can Special Summon this card from your hand, then you can
// make the Levels of both monsters 5 or 7. If this card is Special Summoned from the hand: you can
// change the battle position of 1 Insect monster you control. An Xyz Monster Summoned using this
// card on the field as material gains 1000 ATK and DEF, and becomes an Effect Monster.
#include "card_script.h"

namespace c19301729 {

constexpr Passcode id = 19301729;

static bool xyzlimit(Effect, Card xyz) { return xyz && !xyz.IsRace(RACE_INSECT); }

// The summoned monster is kept as it arrived: one that has moved on since is no longer it, though
// it may stand on the field again.
static bool spcon(const Call& call) {
  Card first = call.eg.GetFirst();
  return call.ep == call.tp && first.IsLevel(3) && first.IsRace(RACE_INSECT) &&
         step::KeepEventCards(call, [](Card) { return true; });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  Duel::SetTargetCard(step::KeptEventCards(call, Group().AddCard(call.eg.GetFirst())));
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  Card tc = call.eg.GetFirst();
  Card c = step::RelatedSelf(call);
  if (!c) return;
  if (Duel::SpecialSummon(c, call.tp) == 0 || !c.IsFaceup() || !tc.IsRelateToEffect(call.e) ||
      !tc.IsFaceup() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Group both = Group().AddCard(c).AddCard(tc).Match(&Card::IsFaceup);
  int level = Duel::AnnounceLevel(call.tp, 5, 7, {6});
  Duel::BreakEffect();
  for (Card monster : both) step::Give(c, monster, EFFECT_CHANGE_LEVEL, level);
}

static bool posfilter(Card c) {
  return c.IsFaceup() && c.IsRace(RACE_INSECT) && c.IsCanChangePosition();
}

static bool poscon(Effect e) { return e.GetHandler().IsPreviousLocation(LOCATION_HAND); }

static bool postg(const Call& call) {
  if (call.IsProbe())
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(posfilter));
  Duel::SetOperationInfo(CATEGORY_POSITION, {.count = 1});
  return true;
}

static void posop(const Call& call) {
  Group picked =
      step::Select(call.tp, HINTMSG_ATTACK, Own(call.tp, LOCATION_MZONE).Where(posfilter));
  if (picked.empty()) return;
  Duel::HintSelection(picked);
  step::ChangeBattlePosition(picked);
}

static bool matcon(const Call& call) {
  return (call.r & REASON_XYZ) && call.Handler().IsPreviousLocation(LOCATION_ONFIELD);
}

static void matop(const Call& call) {
  Card c = call.Handler();
  Card xyz = c.GetReasonCard();
  for (Code code : {EFFECT_UPDATE_ATTACK, EFFECT_UPDATE_DEFENSE}) {
    xyz.RegisterEffect(SingleEffect(c, code).SetValue(1000).SetReset(RESET_EVENT | RESETS_STANDARD),
                       true);
  }
  if (!xyz.IsType(TYPE_EFFECT)) {
    xyz.RegisterEffect(SingleEffect(c, EFFECT_ADD_TYPE)
                           .SetValue(TYPE_EFFECT)
                           .SetReset(RESET_EVENT | RESETS_STANDARD),
                       true);
  }
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_BE_XYZ_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(xyzlimit)
      .Register();

  OptionalTrigger(c, LOCATION_HAND, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_LVCHANGE)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(poscon)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();

  Watcher(c, EVENT_BE_MATERIAL).SetCondition(matcon).SetOperation(matop).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19301729
