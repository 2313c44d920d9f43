// 2 Level 6 Spellcasters. Once per turn: detach 1 material and banish 1 card from your hand, then
// target an opponent's monster and take control of it until the End Phase, or target a monster in
// their Graveyard and Special Summon it.
#include "card_script.h"

namespace c10000030 {

constexpr Passcode id = 10000030;
constexpr int kTakeControl = 1;

static Query targets(const Call& call, bool take_control) {
  if (take_control) return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsControlerCanBeChanged);
  return Opposing(call.tp, LOCATION_GRAVE).Where(step::Summonable(call));
}

static bool target(const Call& call) {
  if (call.chkc) return targets(call, call.e.GetLabel() == kTakeControl).Matches(call.chkc);
  Query monsters = targets(call, true);
  Query fallen = targets(call, false);
  bool can_take = Duel::IsExistingTarget(monsters);
  bool can_summon = step::HasRoom(call.tp) && Duel::IsExistingTarget(fallen);
  if (call.IsProbe()) return can_take || can_summon;
  int option = Duel::SelectEffect(
      call.tp, {{can_take, aux::Stringid(id, 1)}, {can_summon, aux::Stringid(id, 2)}});
  call.e.SetLabel(option);
  if (option == kTakeControl) {
    call.e.SetCategory(CATEGORY_CONTROL);
    return step::TargetAndDeclare(call, CATEGORY_CONTROL, HINTMSG_CONTROL, monsters);
  }
  call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, fallen);
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  if (call.e.GetLabel() == kTakeControl) {
    Duel::GetControl(tc, call.tp, {.until = PHASE_END});
  } else {
    Duel::SpecialSummon(tc, call.tp);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.filter = material::OfRace(RACE_SPELLCASTER), .level = 6, .count = 2});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(Cost::AND({Cost::DetachFromSelf(1), Cost::Banish(Yours(LOCATION_HAND))}))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10000030
