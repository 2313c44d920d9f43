// Target 3 Meklord monsters with different names in your Graveyard; add them to your hand, or
// Special Summon them, ignoring their Summoning Conditions. For the rest of this turn and your next
// turn, you cannot Special Summon monsters, except Machine monsters. You can only activate 1 card
// with this name per turn. During either turn, while you control a Meklord Astro monster: you can
// banish this card from your Graveyard; destroy 1 face-up Synchro monster your opponent controls,
// and if you do, inflict damage to your opponent equal to its original ATK. You can use this
// effect of this card's name only once per turn.
#include "families/meklord.h"

namespace c2992036 {

constexpr Passcode id = 2992036;

static constexpr SummonOptions kIgnoring = {.ignore_conditions = true};

static Query returning(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([e = call.e, tp = call.tp](Card c) {
    return meklord::IsMonster(c) && c.IsCanBeEffectTarget(e) &&
           (c.IsAbleToHand() || (c.IsCanBeSpecialSummoned(e, tp, kIgnoring) && step::HasRoom(tp)));
  });
}

static const Pick& three_names() {
  static const Pick pick = {.min = 3, .check = aux::dncheck, .hint = HINTMSG_TARGET};
  return pick;
}

static bool target(const Call& call) {
  if (call.chkc) return false;
  Group pool = Duel::GetMatchingGroup(returning(call));
  if (call.IsProbe()) return aux::CanSelectGroup(pool, three_names());
  Group targets = aux::SelectUnselectGroup(call.tp, pool, three_names());
  Duel::SetTargetCard(targets);
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(targets, call.tp));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, TheCards(targets, call.tp));
  return true;
}

static void activate(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty() || (targets.size() >= 2 && step::IsOneAtATime(call.tp))) return;
  int count = targets.size();
  aux::ToHandOrElse(targets, call.tp,
                    {.possible =
                         [e = call.e, tp = call.tp, count](Card c) {
                           return Duel::GetLocationCount(tp, LOCATION_MZONE) >= count &&
                                  c.IsCanBeSpecialSummoned(e, tp, kIgnoring);
                         },
                     .action = [tp = call.tp](Card c) { Duel::SpecialSummon(c, tp, kIgnoring); },
                     .description = aux::Stringid(id, 2)});
  if (!call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) return;
  bool own_turn = Duel::IsTurnPlayer(call.tp);
  PlayerEffect(call.Handler(), EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetDescription(aux::Stringid(id, 3))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetTarget(aux::TargetBoolFunction([](Card c) { return !c.IsRace(RACE_MACHINE); }))
      .SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN, own_turn ? 2 : 1)
      .RegisterFor(call.tp);
}

static bool descon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_MEKLORD_ASTRO);
  }));
}

static Query synchros(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_SYNCHRO);
  });
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(synchros(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY,
                         {.cards = Duel::GetMatchingGroup(synchros(call)), .count = 1});
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 0));
  return true;
}

static void desop(const Call& call) {
  Card tc = step::SelectOne(call.tp, HINTMSG_DESTROY, synchros(call));
  if (!tc) return;
  Duel::HintSelection(tc);
  if (Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  int damage = tc.GetBaseAttack();
  if (damage > 0) Duel::Damage(call.Opponent(), damage, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, {id, 1})
      .SetCondition(descon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_MEKLORD, SET_MEKLORD_ASTRO}};
}

}  // namespace c2992036
