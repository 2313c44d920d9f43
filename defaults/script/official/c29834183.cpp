// If this card in your Monster Zone is destroyed by battle or by a monster's effect and sent to the
// Graveyard: you can target 1 monster your opponent controls; equip this card to it. You control
// the equipped monster. When this card leaves the field, destroy the equipped monster.
#include "card_script.h"

namespace c29834183 {

// A destroyed monster returns from the Graveyard as an equip card that takes control of an
// opponent's monster. After eqcon and eqtg accept the trigger, eqop equips the card and attaches
// the control effect along with two watchers. The first watcher records, just before the card
// leaves the field, whether it was negated; the second reads that record through its label object
// and destroys the equipped monster only if it was not.
static bool eqcon(const Call& call) {
  Card c = call.Handler();
  bool by_monster = c.IsReason(REASON_EFFECT) && call.re && call.re.IsMonsterEffect();
  return c.IsReason(REASON_DESTROY) && (c.IsReason(REASON_BATTLE) || by_monster) &&
         c.IsPreviousControler(call.tp) && c.IsPreviousLocation(LOCATION_MZONE);
}

static bool stealable(const Call& call, Card monster) {
  return aux::CheckStealEquip(monster, call.e, call.tp);
}

static bool eqtg(const Call& call) {
  if (call.chkc) return call.chkc->IsLocation(LOCATION_MZONE) && stealable(call, call.chkc);
  Query monsters =
      Opposing(call.tp, LOCATION_MZONE).Where([call](Card m) { return stealable(call, m); });
  if (call.IsProbe()) return Duel::IsExistingTarget(monsters);
  step::Target(call.tp, HINTMSG_EQUIP, monsters);
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(call.Handler()));
  return true;
}

// Runs while the card is still on the field, because its negated state can't be read reliably once
// it has left.
static void note_negation(const Call& call) {
  call.e.SetLabel(call.Handler().IsDisabled() ? 1 : 0);
}

static void destroy_equipped(const Call& call) {
  Effect leave_check = call.e.GetLabelObject<Effect>();
  // Resetting here makes this watcher work once, even when the negation check below ends the call
  // early.
  call.e.Reset();
  if (leave_check.GetLabel() == 1) return;
  Card monster = call.Handler().GetEquipTarget();
  if (monster && monster.IsLocation(LOCATION_MZONE)) Duel::Destroy(monster, REASON_EFFECT);
}

static void eqop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  // The target must still pass stealable on resolution, and a failed Equip stops here, so no
  // control effect or watcher is left on an unequipped card.
  if (!c || !tc || !stealable(call, tc) || !Duel::Equip(call.tp, c, tc)) return;
  // Ties the equip to this one monster: the lambda compares each candidate with the card stored as
  // label object.
  step::LimitEquip(c, [](Effect e, Card m) {
    return m == e.GetLabelObject<Card>();
  }).SetLabelObject(tc);
  EquipEffect(c, EFFECT_SET_CONTROL)
      .SetValue(call.tp)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
  Effect leave_check = Watcher(c, EVENT_LEAVE_FIELD_P)
                           .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                           .SetOperation(note_negation)
                           .SetReset(RESET_EVENT | RESETS_STANDARD)
                           .Register();
  // This reset leaves out RESETS_STANDARD, which includes leaving the field and would remove the
  // watcher before it could act.
  Watcher(c, EVENT_LEAVE_FIELD)
      .SetOperation(destroy_equipped)
      .SetReset(RESET_EVENT | RESET_OVERLAY | RESET_TOFIELD)
      .SetLabelObject(leave_check)
      .Register();
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetCategory(CATEGORY_EQUIP | CATEGORY_LEAVE_GRAVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(eqcon)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();
}

Module Load() { return {.id = 29834183, .initial_effect = initial_effect}; }

}  // namespace c29834183
