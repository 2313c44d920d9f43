// When your opponent activates an effect in the Monster Zone while you control a Level 5 or higher
// Normal Monster: you can Special Summon this card from your hand, and negate that effect. During
// your opponent's Battle Phase: you can target 1 Normal Monster in either Graveyard; Special Summon
// it, and while you control it this turn your opponent's monsters must attack it. Each once per
// turn.
#include "card_script.h"

namespace c15613529 {

constexpr Passcode id = 15613529;

static bool is_normal(Card c) { return c.IsType(TYPE_NORMAL); }
static bool negfilter(Card c) { return c.IsFaceup() && is_normal(c) && c.IsLevelAbove(5); }

static bool negcon(const Call& call) {
  CardSnapshot activated = Duel::GetChainInfo(call.ev).triggering;
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(negfilter)) &&
         activated.controler == call.Opponent() && activated.location == LOCATION_MZONE &&
         Duel::IsChainDisablable(call.ev);
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(call.eg));
  return true;
}

static void negop(const Call& call) {
  if (step::SummonSelf(call)) Duel::NegateEffect(call.ev);
}

static bool spcon(const Call& call) { return Duel::IsBattlePhase(call.Opponent()); }

static void draw_attacks(const Call& call, Card monster) {
  Effect must_attack =
      FieldEffect(call.Handler(), LOCATION_MZONE, EFFECT_MUST_ATTACK)
          .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
          .SetOwnerPlayer(call.tp)
          .SetCondition([](Effect e) { return e.GetHandler().IsControler(e.GetOwnerPlayer()); })
          .SetReset(RESETS_STANDARD_PHASE_END)
          .RegisterOn(monster);
  must_attack.Clone()
      .SetCode(EFFECT_MUST_ATTACK_MONSTER)
      .SetValue([](Effect e, Card target) { return target == e.GetHandler(); })
      .RegisterOn(monster);
}

static void spop(const Call& call) {
  Card monster = step::RelatedTarget(call);
  if (monster && Duel::SpecialSummonStep(monster, call.tp)) draw_attacks(call, monster);
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DISABLE)
      .SetCountLimit(1, id)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_START | TIMING_BATTLE_END)
      .SetCondition(spcon)
      .Does(action::SummonTarget(Anyones(LOCATION_GRAVE, is_normal)))
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15613529
