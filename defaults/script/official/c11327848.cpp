// If this card is Tribute Summoned: you can target 1 monster in your Graveyard and 1 face-up
// monster your opponent controls; equip the first to the second, which loses ATK equal to its ATK.
// Monsters your opponent controls that are equipped with a card you control cannot activate their
// effects on the field.
#include "card_script.h"

namespace c11327848 {

constexpr Passcode id = 11327848;

static bool eqcon(const Call& call) { return call.Handler().IsTributeSummoned(); }

static Query dead(Player tp) { return Own(tp, LOCATION_GRAVE).Where(&Card::IsMonster); }
static Query foes(Player tp) { return Opposing(tp, LOCATION_MZONE).Where(&Card::IsFaceup); }

static bool eqtg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(dead(call.tp)) && Duel::IsExistingTarget(foes(call.tp));
  }
  Card q = step::Target(call.tp, HINTMSG_TARGET, dead(call.tp)).GetFirst();
  call.e.SetLabelObject(q);
  step::Target(call.tp, HINTMSG_EQUIP, foes(call.tp));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(q));
  return true;
}

static void eqop(const Call& call) {
  Card q = call.e.GetLabelObject<Card>();
  Group targets = Duel::GetChainInfo().target_cards;
  Card m = targets.GetFirst();
  if (m == q) m = targets.size() > 1 ? targets[1] : Card();
  if (!q || !q.IsRelateToEffect(call.e) || !m || !m.IsFaceup() || !m.IsRelateToEffect(call.e)) {
    return;
  }
  if (!Duel::Equip(call.tp, q, m)) return;
  Effect loss = EquipEffect(call.Handler(), EFFECT_UPDATE_ATTACK)
                    .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_OWNER_RELATE)
                    .SetValue(-q.GetAttack())
                    .SetReset(RESET_EVENT | RESETS_STANDARD);
  q.RegisterEffect(loss);
  step::LimitEquip(q);
}

static bool locked(Effect e, Effect re) {
  Player tp = e.GetHandlerPlayer();
  return re.GetActivateLocation() == LOCATION_MZONE && re.IsMonsterEffect() &&
         re.GetHandler().GetEquipGroup().IsExists([tp](Card c) { return c.IsControler(tp); });
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCondition(eqcon)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetValue(locked)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11327848
