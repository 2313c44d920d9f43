// Special Summon 1 face-up Maliss monster from your Graveyard or banishment; then, if you control a
// Maliss Link Monster, you can gain LP equal to its original ATK. You can activate only 1 card of
// this name per turn. You can activate this card the turn it was Set, by banishing 1 face-up Maliss
// monster you control.
#include "families/maliss.h"

namespace c20726052 {

// Revives a monster and may then gain LP, with a second effect that permits activation in the turn
// the card was Set at the price of a banish. The two effects talk through labels: mark_used raises
// the permission's label to 1, and cost reads it, clears it and collects the payment. The
// activation's own label carries 100 from cost to target, so cost has to run first.
constexpr Passcode id = 20726052;

// The zone count treats this monster as already gone, so with all zones full it still qualifies if
// banishing it opens one.
static bool permission_monster(Card c, Player tp) {
  return maliss::IsFaceupMonster(c) && c.IsAbleToRemove(tp) && Duel::GetMZoneCount(tp, c) > 0;
}

static Query permission_monsters(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([tp](Card c) { return permission_monster(c, tp); });
}

static bool cost(const Call& call) {
  call.e.SetLabel(100);
  Effect permission = call.e.GetLabelObject<Effect>();
  if (call.IsProbe()) {
    // A probe only asks, so a mark left from an earlier check is wiped here and cannot charge a
    // later activation.
    permission.SetLabel(0);
    return true;
  }
  if (permission.GetLabel() > 0) {
    permission.SetLabel(0);
    Card paid = step::SelectOne(call.tp, HINTMSG_REMOVE, permission_monsters(call.tp));
    if (paid) Duel::Remove(paid, POS_FACEUP, REASON_COST);
  }
  return true;
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED)
      .Where([summonable = step::Summonable(call)](Card c) {
        return maliss::IsFaceupMonster(c) && summonable(c);
      });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    // Label 100 shows that cost ran just before. In the Set turn the banish will free a zone, so a
    // full field does not rule out activation. Clearing the label keeps that allowance from
    // reaching a later probe.
    bool paid_room = call.Handler().IsStatus(STATUS_SET_TURN) && call.e.GetLabel() == 100;
    call.e.SetLabel(0);
    return (paid_room || step::HasRoom(call.tp)) && Duel::IsExistingMatchingCard(revived(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_GRAVE | LOCATION_REMOVED));
  // The gain depends on a monster picked only at resolution, so the declared amount is 0.
  Duel::SetPossibleOperationInfo(CATEGORY_RECOVER, Amount(call.tp, 0));
  return true;
}

static void activate(const Call& call) {
  Card monster =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, step::GraveGuarded(call, revived(call)));
  if (!monster || Duel::SpecialSummon(monster, call.tp) == 0) return;
  int gain = monster.GetBaseAttack();
  // Checked after the summon, so the revived monster counts: a Link Monster with original ATK 1500
  // can itself unlock a gain of 1500.
  bool has_link = Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return maliss::IsFaceupMonster(c) && c.IsType(TYPE_LINK);
  }));
  if (gain > 0 && has_link && Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    Duel::BreakEffect();
    Duel::Recover(call.tp, gain, REASON_EFFECT);
  }
}

static bool permission_con(Effect e) {
  return Duel::IsExistingMatchingCard(permission_monsters(e.GetHandlerPlayer()));
}

static bool mark_used(Effect e, Card) {
  e.SetLabel(1);
  return true;
}

static bool full_con(Effect e) {
  return Duel::GetLocationCount(e.GetHandlerPlayer(), LOCATION_MZONE) == 0;
}

// With no free zone, the card ignores every other Set-turn permission, leaving its own, whose
// banish makes the room that target relies on.
static bool other_permissions(Effect e, Effect te) {
  return te.GetCode() == EFFECT_TRAP_ACT_IN_SET_TURN && te != e.GetLabelObject<Effect>();
}

static void initial_effect(Card c) {
  Effect activation = Activation(c)
                          .SetDescription(aux::Stringid(id, 0))
                          .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_RECOVER)
                          .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
                          .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END |
                                                          TIMINGS_CHECK_MONSTER_E)
                          .SetCost(cost)
                          .SetTarget(target)
                          .SetOperation(activate)
                          .Register();

  Effect permission = SingleEffect(c, EFFECT_TRAP_ACT_IN_SET_TURN)
                          .SetDescription(aux::Stringid(id, 1))
                          .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
                          .SetCondition(permission_con)
                          .SetValue(mark_used)
                          .Register();
  activation.SetLabelObject(permission);

  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE | EFFECT_FLAG_CANNOT_DISABLE |
                   EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(full_con)
      .SetLabelObject(permission)
      .SetValue(other_permissions)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MALISS}};
}

}  // namespace c20726052
