// The equipped monster gains 400 ATK for each Trap in your Graveyard. After damage calculation, if
// it destroyed an opponent's monster or inflicted battle damage on them: you can send this card to
// the Graveyard; Set 1 Trap from your Graveyard. If your face-up Traps would be destroyed by an
// effect, you can banish this card instead. Each once per turn.
#include "card_script.h"
#include "families/equip_protections.h"

namespace c24839398 {

constexpr Passcode id = 24839398;

static int atkval(Effect e) {
  Query traps = Own(e.GetHandlerPlayer(), LOCATION_GRAVE).Where(&Card::IsTrap);
  return 400 * Duel::GetMatchingGroupCount(traps);
}

static bool setcon(const Call& call) {
  Card ec = call.Handler().GetEquipTarget();
  if (!ec) return false;
  Card bc = ec.GetBattleTarget();
  if (bc && bc.IsStatus(STATUS_BATTLE_DESTROYED) && bc.IsControler(call.Opponent())) return true;
  std::optional<Duel::Event> damage = Duel::CheckEvent(EVENT_BATTLE_DAMAGE);
  return damage && damage->ep == call.Opponent() && damage->eg.GetFirst() == ec;
}

static Query settable_traps(Player tp, bool ignore_zone) {
  return Own(tp, LOCATION_GRAVE).Where([ignore_zone](Card c) {
    return c.IsTrap() && c.IsSSetable(ignore_zone);
  });
}

// The cost frees this card's zone.
static bool settg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(settable_traps(call.tp, /*ignore_zone=*/true));
  }
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, {.count = 1, .player = call.tp});
  return true;
}

static void setop(const Call& call) {
  Card trap = step::SelectOne(call.tp, HINTMSG_SET, settable_traps(call.tp, /*ignore_zone=*/false));
  if (trap) Duel::SSet(call.tp, trap);
}

static bool repval(Effect e, Card c) {
  return c.IsControler(e.GetHandlerPlayer()) && c.IsOnField() && c.IsFaceup() && c.IsTrap() &&
         equip_protections::IsDoomedByEffect(c);
}

static bool reptg(const Call& call) {
  if (!call.IsProbe()) return equip_protections::AskToReplace(call);
  Card c = call.Handler();
  return !c.IsStatus(STATUS_DESTROY_CONFIRMED) && c.IsAbleToRemove() &&
         call.eg.IsExists([&](Card doomed) { return repval(call.e, doomed); });
}

static void repop(const Call& call) {
  Duel::Remove(call.Handler(), POS_FACEUP, REASON_EFFECT | REASON_REPLACE);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c);
  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(atkval).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_BATTLED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_LEAVE_GRAVE | CATEGORY_SET)
      .SetCountLimit(1, id)
      .SetCondition(setcon)
      .SetCost(Cost::SelfToGrave)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();

  Watcher(c, LOCATION_SZONE, EFFECT_DESTROY_REPLACE)
      .SetCountLimit(1, {id, 1})
      .SetTarget(reptg)
      .SetValue(repval)
      .SetOperation(repop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24839398
