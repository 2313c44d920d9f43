// Activate only while every monster you control is a face-up Exosister monster; once per turn by
// name. Pay 800 LP, then target 1 card your opponent controls or has in the Graveyard; banish it.
// Then you can Xyz Summon 1 Exosister Xyz monster, or, if you Xyz Summoned this turn, banish 1 card
// your opponent controls.
#include "card_script.h"

namespace c197042 {

constexpr Passcode id = 197042;

static bool not_xyz_summoned(Card c) { return !c.IsXyzSummoned(); }

static bool condition(const Call& call) {
  Group monsters = Duel::GetFieldGroup(call.tp, LOCATION_MZONE);
  return !monsters.empty() &&
         monsters.IsExists([](Card c) { return c.IsFaceup() && c.IsSetCard(SET_EXOSISTER); },
                           monsters.size());
}

static bool target(const Call& call) {
  Query cards = Opposing(call.tp, LOCATION_ONFIELD | LOCATION_GRAVE).Where(&Card::IsAbleToRemove);
  return step::TargetAndDeclare(call, CATEGORY_REMOVE, HINTMSG_REMOVE, cards);
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Remove(tc, POS_FACEUP, REASON_EFFECT) == 0) return;
  Group xyzs = Duel::GetMatchingGroup(Own(call.tp, LOCATION_EXTRA).Where([](Card c) {
    return c.IsSetCard(SET_EXOSISTER) && c.IsXyzSummonable();
  }));
  Group theirs =
      Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsAbleToRemove));
  bool summon = !xyzs.empty();
  bool banish = !theirs.empty() && Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_SPSUMMON) > 0;
  if ((!summon && !banish) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) return;
  int choice =
      Duel::SelectEffect(call.tp, {{summon, aux::Stringid(id, 2)}, {banish, aux::Stringid(id, 3)}});
  if (choice == 1) {
    Card xyz = step::SelectOne(call.tp, HINTMSG_SPSUMMON, xyzs);
    if (xyz) Duel::XyzSummon(call.tp, xyz);
  } else if (choice == 2) {
    Card card = step::SelectOne(call.tp, HINTMSG_REMOVE, theirs);
    if (!card) return;
    Duel::HintSelection(card);
    Duel::Remove(card, POS_FACEUP, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Duel::AddCustomActivityCounter(id, ACTIVITY_SPSUMMON, not_xyz_summoned);

  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E | TIMING_MAIN_END)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetCost(Cost::PayLP(800))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_EXOSISTER}};
}

}  // namespace c197042
