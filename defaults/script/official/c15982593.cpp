// 1 Tuner + 1 or more non-Tuner monsters. Your monsters with 2000 or less ATK cannot be destroyed
// by battle. If this card is Special Summoned: you can draw 1 card, then you can destroy the
// face-up monster your opponent controls with the highest ATK. During the End Phase: you can place
// 1 non-Synchro Centur-Ion monster from your hand or Graveyard face-up in your Spell & Trap Zone as
// a Continuous Trap. Each once per turn by name.
#include "card_script.h"
#include "families/centur_ion.h"

namespace c15982593 {

constexpr Passcode id = 15982593;

static bool drtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 1);
  step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, CardsFrom(1, call.Opponent(), LOCATION_MZONE));
  return true;
}

static void drop(const Call& call) {
  if (step::DrawTargetPlayer() == 0) return;
  Group faceup = Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
  if (faceup.empty() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) return;
  Group highest = faceup.GetMaxGroup(&Card::GetAttack).cards;
  Card chosen =
      highest.size() == 1 ? highest.GetFirst() : step::SelectOne(call.tp, HINTMSG_DESTROY, highest);
  if (!chosen) return;
  Duel::HintSelection(chosen);
  Duel::BreakEffect();
  Duel::Destroy(chosen, REASON_EFFECT);
}

static Query placeable(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where([](Card c) {
    return c.IsMonster() && centur_ion::IsCenturIon(c) && !c.IsType(TYPE_SYNCHRO) &&
           !c.IsForbidden();
  });
  return step::GraveGuarded(call, monsters);
}

static bool pltg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           Duel::IsExistingMatchingCard(placeable(call));
  }
  Duel::SetPossibleOperationInfo(CATEGORY_LEAVE_GRAVE, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  return true;
}

static void plop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  Card picked = step::SelectOne(call.tp, HINTMSG_TOFIELD, placeable(call));
  if (!picked || !Duel::MoveToField(picked, call.tp, {.location = LOCATION_SZONE})) return;
  step::Give(call.Handler(), picked, EFFECT_CHANGE_TYPE, TYPE_TRAP | TYPE_CONTINUOUS,
             RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET), EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.others = Synchro::NonTuner()});
  c.EnableReviveLimit();

  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card monster) { return monster.IsAttackBelow(2000); })
      .SetValue(1)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_LEAVE_GRAVE)
      .SetCountLimit(1, {id, 1})
      .SetTarget(pltg)
      .SetOperation(plop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CENTUR_ION}};
}

}  // namespace c15982593
