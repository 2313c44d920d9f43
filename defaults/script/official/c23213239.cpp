// If a "Danger!" monster you control is destroyed by battle: you can destroy the opponent's monster
// that destroyed it. Once per turn by name: you can banish 3 "Danger!" Spells and Traps with
// different names from your Graveyard; destroy all cards on the field, and for the rest of this
// turn you cannot Special Summon monsters, except "Danger!" monsters.
#include "families/danger.h"

namespace c23213239 {

constexpr Passcode id = 23213239;

static bool avcon(const Call& call) {
  Card fallen = call.eg
                    .Filter([&](Card c) {
                      Card killer = c.GetReasonCard();
                      return c.IsReason(REASON_BATTLE) && c.IsPreviousControler(call.tp) &&
                             c.IsSetCard(SET_DANGER) && killer &&
                             killer.IsControler(call.Opponent()) && killer.IsRelateToBattle();
                    })
                    .GetFirst();
  if (!fallen) return false;
  call.e.SetLabelObject(fallen.GetReasonCard());
  return true;
}

static bool avtg(const Call& call) {
  Card killer = call.e.GetLabelObject<Card>();
  if (call.IsProbe()) return killer && killer.IsRelateToBattle() && killer.IsDestructable();
  Duel::SetTargetCard(killer);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(killer));
  return true;
}

static void avop(const Call&) {
  Card killer = Duel::GetFirstTarget();
  if (killer && killer.IsRelateToBattle()) Duel::Destroy(killer, REASON_EFFECT);
}

static Group banishable(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsSetCard(SET_DANGER) && c.IsSpellTrap() && c.IsAbleToRemoveAsCost();
  }));
}

static bool descost(const Call& call) {
  Pick three = {.min = 3, .check = aux::dncheck, .hint = HINTMSG_REMOVE};
  if (call.IsProbe()) return aux::CanSelectGroup(banishable(call.tp), three);
  Duel::Remove(aux::SelectUnselectGroup(call.tp, banishable(call.tp), three), POS_FACEUP,
               REASON_COST);
  return true;
}

static bool destg(const Call& call) {
  Group cards = Duel::GetFieldGroup(call.tp, LOCATION_ONFIELD, LOCATION_ONFIELD);
  if (call.IsProbe()) return !cards.empty();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(cards));
  return true;
}

static void desop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Group cards = Duel::GetFieldGroup(call.tp, LOCATION_ONFIELD, LOCATION_ONFIELD);
  if (!cards.empty()) Duel::Destroy(cards, REASON_EFFECT);
  step::LockSpecialSummons(
      call, [](Card c) { return !c.IsSetCard(SET_DANGER); }, aux::Stringid(id, 0));
}

static void initial_effect(Card c) {
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_BATTLE_DESTROYED)
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(avcon)
      .SetTarget(avtg)
      .SetOperation(avop)
      .Register();

  Ignition(c, LOCATION_FZONE)
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1, id)
      .SetCost(descost)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DANGER}};
}

}  // namespace c23213239
