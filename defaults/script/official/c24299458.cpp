// Send up to as many other cards from your hand or field to the Graveyard as your opponent has
// face-up Effect monsters; cards of the kinds sent cannot be activated in answer, except by you.
// Then choose that many face-up Effect monsters your opponent controls: until the End Phase their
// ATK is halved and their effects are negated. You can activate only 1 card of this name per turn.
#include "families/forbidden.h"

namespace c24299458 {

constexpr Passcode id = 24299458;
constexpr CardType kKinds = TYPE_MONSTER | TYPE_SPELL | TYPE_TRAP;

static Query effect_monsters(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter([](Card c) {
    return c.IsType(TYPE_EFFECT);
  }));
}

static Query fodder(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_ONFIELD)
      .Except(call.Handler())
      .Where(&Card::IsAbleToGraveAsCost);
}

static bool target(const Call& call) {
  int ct = Duel::GetMatchingGroup(effect_monsters(call)).size();
  if (call.IsProbe()) {
    if (!Cost::UseMark(call)) return false;
    return ct > 0 && Duel::IsExistingMatchingCard(fodder(call));
  }
  Group sent = step::Select(call.tp, HINTMSG_TOGRAVE, fodder(call), 1, ct);
  Duel::SendtoGrave(sent, REASON_COST);
  Group operated = Duel::GetOperatedGroup();
  call.e.SetLabel(operated.size());
  CardType kinds = TYPE_NONE;
  for (Card card : operated) kinds = kinds | (card.GetOriginalType() & kKinds);
  Duel::SetChainLimit([kinds](Effect responding, Player player, Player tp) {
    return player == tp || (responding.GetHandler().GetOriginalType() & kinds) == TYPE_NONE;
  });
  Duel::SetOperationInfo(CATEGORY_DISABLE, {.count = operated.size()});
  return true;
}

static void activate(const Call& call) {
  int ct = call.e.GetLabel();
  Group monsters = Duel::GetMatchingGroup(effect_monsters(call));
  if (ct <= 0 || monsters.size() < ct) return;
  Group chosen = step::Select(call.tp, HINTMSG_NEGATE, monsters, ct, ct);
  Duel::HintSelection(chosen);
  for (Card monster : chosen) {
    Duel::NegateRelatedChain(monster, RESET_TURN_SET);
    Card c = call.Handler();
    step::Give(c, monster, EFFECT_SET_ATTACK_FINAL, Half(monster.GetAttack()),
               RESETS_STANDARD_PHASE_END);
    step::Give(c, monster, EFFECT_DISABLE, {}, RESETS_STANDARD_PHASE_END,
               EFFECT_FLAG_CANNOT_DISABLE);
    step::Give(c, monster, EFFECT_DISABLE_EFFECT, RESET_TURN_SET, RESETS_STANDARD_PHASE_END,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static void initial_effect(Card c) {
  forbidden::Activation(c)
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DISABLE)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCost(Cost::Mark)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24299458
