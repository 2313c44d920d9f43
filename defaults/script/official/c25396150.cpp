// When activated: you can add 1 Amazoness monster from your Graveyard or face-up Extra Deck to the
// hand, or place it in your Pendulum Zone. Once per turn, if your opponent Special Summons a
// monster while you control a face-up Amazoness Monster Card: you can target 1 of them; gain LP
// equal to its ATK.
#include "families/amazoness.h"

namespace c25396150 {

constexpr Passcode id = 25396150;

static bool placeable(Card c, Player tp) {
  return c.IsType(TYPE_PENDULUM) && !c.IsForbidden() && Duel::CheckPendulumZones(tp);
}

static bool cfilter(Card c, Player tp) {
  return c.IsMonster() && amazoness::IsFaceup(c) && (c.IsAbleToHand() || placeable(c, tp));
}

static bool target(const Call& call) {
  if (!call.IsProbe()) {
    Duel::SetPossibleOperationInfo(CATEGORY_TOHAND,
                                   CardsFrom(1, PLAYER_0, LOCATION_GRAVE | LOCATION_EXTRA));
  }
  return true;
}

static void activate(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Player tp = call.tp;
  Query candidates =
      Own(tp, LOCATION_GRAVE | LOCATION_EXTRA).Where(aux::NecroValleyFilter([tp](Card c) {
        return cfilter(c, tp);
      }));
  if (!Duel::IsExistingMatchingCard(candidates) || !Duel::SelectYesNo(tp, aux::Stringid(id, 0))) {
    return;
  }
  Group picked = step::Select(tp, aux::Stringid(id, 2), candidates);
  aux::ToHandOrElse(
      picked, tp,
      {.possible = [tp](Card c) { return placeable(c, tp); },
       .action = [tp](Card c) { Duel::MoveToField(c, tp, {.to = tp, .location = LOCATION_PZONE}); },
       .description = aux::Stringid(id, 3)});
}

// The summoned monsters are kept as they arrived: one that has moved on since is no longer one of
// them, though it may stand on the field again.
static bool reccon(const Call& call) {
  auto monster_card = [](Card c) {
    return amazoness::IsFaceup(c) && c.IsOriginalType(TYPE_MONSTER);
  };
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where(monster_card)) &&
         step::KeepEventCards(call, [](Card) { return true; });
}

static bool rectg(const Call& call) {
  auto valid = [e = call.e, opponent = call.Opponent()](Card c) {
    return c.IsControler(opponent) && c.IsFaceup() && c.IsLocation(LOCATION_MZONE) &&
           c.GetAttack() > 0 && c.IsCanBeEffectTarget(e);
  };
  Group summoned = step::KeptEventCards(call, call.eg);
  if (call.chkc) return summoned.IsContains(call.chkc) && valid(call.chkc);
  if (call.IsProbe()) return summoned.IsExists(valid);
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_TARGET);
  Group picked = step::Found(summoned.FilterSelect(call.tp, valid, 1, 1));
  Duel::SetTargetCard(picked);
  Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(call.tp, picked.GetFirst().GetAttack()));
  return true;
}

static void recop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  int attack = tc.GetAttack();
  if (attack > 0) Duel::Recover(call.tp, attack, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND)
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_START | TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(reccon)
      .SetTarget(rectg)
      .SetOperation(recop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_AMAZONESS}};
}

}  // namespace c25396150
