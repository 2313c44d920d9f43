// 1 Vanquish Soul monster. Cannot be used as Link Material. While you control a Vanquish Soul
// monster, your opponent's monsters can attack only the face-up monster or monsters you control
// with the highest ATK, and cannot attack directly. Once per turn by name, during the Main Phase
// (Quick Effect): you can Special Summon 1 Vanquish Soul card from your hand, or add 1 Vanquish
// Soul monster from your Graveyard to your hand.
#include "families/vanquish_soul.h"

namespace c28168628 {

constexpr Passcode id = 28168628;

static bool guarded(Effect e) {
  return Duel::IsExistingMatchingCard(
      Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where(vanquish_soul::IsFaceupMonster));
}

static bool refused(Effect, Card target) {
  if (target.IsFacedown()) return true;
  Group faceup =
      Duel::GetMatchingGroup(Own(target.GetControler(), LOCATION_MZONE).Where(&Card::IsFaceup));
  return !faceup.GetMaxGroup(&Card::GetAttack).cards.IsContains(target);
}

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([summonable = step::Summonable(call)](Card c) {
    return vanquish_soul::Is(c) && summonable(c);
  });
}

static Query recovered(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsMonster() && vanquish_soul::Is(c) && c.IsAbleToHand();
  });
}

static bool can_summon(const Call& call) {
  return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(summoned(call));
}

static bool can_recover(const Call& call) { return Duel::IsExistingMatchingCard(recovered(call)); }

static bool target(const Call& call) {
  bool summon = can_summon(call), recover = can_recover(call);
  if (call.IsProbe()) return summon || recover;
  int option = Duel::SelectEffect(
      call.tp, {{summon, aux::Stringid(id, 1)}, {recover, aux::Stringid(id, 2)}});
  call.e.SetLabel(option);
  if (option == 1) {
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  } else {
    call.e.SetCategory(CATEGORY_TOHAND);
    Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  }
  return true;
}

static void operation(const Call& call) {
  if (call.e.GetLabel() == 1) {
    step::SummonOne(call, summoned(call));
  } else {
    step::AddToHand(call.tp, recovered(call));
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfArchetype(SET_VANQUISH_SOUL), .min = 1, .max = 1});

  SingleEffect(c, EFFECT_CANNOT_BE_LINK_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(1)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(guarded)
      .SetValue(refused)
      .Register();
  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_DIRECT_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(guarded)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END)
      .SetCountLimit(1, id)
      .SetCondition([](const Call&) { return Duel::IsMainPhase(); })
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VANQUISH_SOUL}};
}

}  // namespace c28168628
