// 1 Machine + 1 Pyro. When it is Fusion Summoned, you can target an opposing monster: destroy both,
// then, if both went to the Graveyard, inflict damage equal to the target's ATK there.
#include "card_script.h"

namespace c10365322 {

constexpr Passcode id = 10365322;

static bool fusion_summoned(Effect e) { return e.GetHandler().IsFusionSummoned(); }

static bool target(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Group targets = step::Target(call.tp, HINTMSG_DESTROY, monsters);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets + call.Handler()));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 0));
  return true;
}

static void operation(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (!c || !tc || !tc.IsControler(call.Opponent())) return;
  if (Duel::Destroy(tc + c, REASON_EFFECT) != 2) return;
  if (!tc.IsLocation(LOCATION_GRAVE) || !c.IsLocation(LOCATION_GRAVE)) return;
  Duel::BreakEffect();
  Duel::Damage(call.Opponent(), std::max(tc.GetAttack(), 0), REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {material::OfRace(RACE_MACHINE), material::OfRace(RACE_PYRO)});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(fusion_summoned)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10365322
