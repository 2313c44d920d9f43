// Target 1 monster with 2000 or more ATK: banish it until the End Phase of the next turn. Then, if
// at activation you controlled CARD_RED_DRAGON_ARCHFIEND or a Synchro Monster that lists it, you
// can Set 1 companion Trap from your Deck or Graveyard.
#include "card_script.h"

namespace c24662957 {

constexpr Passcode id = 24662957;
constexpr Passcode kCompanionTrap = 50078509;

static bool rmfilter(Card c) { return c.IsFaceup() && c.IsAttackAbove(2000) && c.IsAbleToRemove(); }

// Either the named card itself or a Synchro Monster that lists it will do; both must be face-up.
static bool cfilter(Card c) {
  return c.IsFaceup() && (c.IsCode(CARD_RED_DRAGON_ARCHFIEND) ||
                          (c.IsType(TYPE_SYNCHRO) && c.ListsCode(CARD_RED_DRAGON_ARCHFIEND)));
}

static bool setfilter(Card c) { return c.IsCode(kCompanionTrap) && c.IsSSetable(); }

static bool target(const Call& call) {
  Query monsters = Both(LOCATION_MZONE).Where(rmfilter);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Duel::SetOperationInfo(CATEGORY_REMOVE,
                         TheCards(step::Target(call.tp, HINTMSG_REMOVE, monsters)));
  // Counted at activation and kept in the label, so losing the monster before resolution does not
  // cost the player the Set. Only zero or not zero matters later.
  call.e.SetLabel(Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_ONFIELD).Where(cfilter)));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  // The delay has to last through two End Phases, and the condition holds back the first. If this
  // resolves in turn 5, the End Phase of turn 5 passes without effect and the card returns in that
  // of turn 6.
  aux::Delay delay = {.phase = PHASE_END,
                      .flag = id,
                      .condition = aux::InNextTurn(Duel::GetTurnCount()),
                      .reset_count = 2};
  // The Set depends on the banishment: if that fails, the Trap is not offered even when the label
  // is above zero.
  if (!aux::RemoveUntil(tc, REASON_EFFECT, call, delay) || call.e.GetLabel() == 0) return;

  // The wrapper keeps cards in the Graveyard out of reach while Necrovalley forbids moving them.
  Query traps =
      Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where(aux::NecroValleyFilter(setfilter));
  if (!Duel::IsExistingMatchingCard(traps) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1)))
    return;
  Card trap = step::SelectOne(call.tp, HINTMSG_SET, traps);
  if (!trap) return;
  Duel::BreakEffect();
  Duel::SSet(call.tp, trap);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_RED_DRAGON_ARCHFIEND, kCompanionTrap}};
}

}  // namespace c24662957
