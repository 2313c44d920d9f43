// 1 Tuner + 1+ non-Tuner monsters. If this card is Synchro Summoned: you can equip 1 Link Monster
// from your Graveyard to this card; place counters on this card equal to that monster's Link
// Rating, and this card gains ATK equal to half that monster's original ATK. When your opponent
// activates a card or effect (Quick Effect): you can remove 1 of those counters from this card;
// negate the activation, and if you do, send that card to the Graveyard if it was a card's
// activation. You can only use this effect of this card's name once per turn.
#include <algorithm>

#include "families/rokket.h"

namespace c27548199 {

constexpr Passcode id = 27548199;
constexpr CounterKind kCounter{0x147};

static bool eqcon(const Call& call) { return call.Handler().IsSynchroSummoned(); }

static Query equippable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsLinkMonster() && !c.IsForbidden();
  });
}

static bool eqtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           Duel::IsExistingMatchingCard(equippable(call));
  }
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static bool eqval(Card ec, Card, Player tp) {
  return ec.IsControler(tp) && (ec.GetOriginalType() & TYPE_LINK) != TYPE_NONE;
}

static void equipop(Card c, Effect e, Player tp, Card tc) {
  if (!c.EquipByEffectAndLimitRegister(e, tp, tc, id, true)) return;
  int rating = tc.GetLink();
  int half = Half(std::max(tc.GetTextAttack(), 0));
  if (rating > 0) c.AddCounter(kCounter, rating);
  if (half > 0) {
    EquipEffect(c, EFFECT_UPDATE_ATTACK)
        .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_OWNER_RELATE)
        .SetValue(half)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .RegisterOn(tc);
  }
}

static void eqop(const Call& call) {
  Card c = call.Handler();
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0 || c.IsFacedown() ||
      !c.IsRelateToEffect(call.e)) {
    return;
  }
  Card tc = step::SelectOne(call.tp, HINTMSG_EQUIP, step::GraveGuarded(call, equippable(call)));
  if (tc) equipop(c, call.e, call.tp, tc);
}

static bool negcon(const Call& call) {
  return call.rp != call.tp && !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) &&
         Duel::IsChainNegatable(call.ev);
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_NEGATE, TheCards(call.eg));
  return true;
}

static void negop(const Call& call) {
  if (Duel::NegateActivation(call.ev) && call.re.IsHasType(EFFECT_TYPE_ACTIVATE) &&
      call.re.GetHandler().IsRelateToEffect(call.re)) {
    Duel::SendtoGrave(call.eg, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  c.EnableCounterPermit(kCounter);
  Synchro::AddProcedure(c);
  c.EnableReviveLimit();

  Effect equip = OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
                     .SetDescription(aux::Stringid(id, 0))
                     .SetCategory(CATEGORY_EQUIP)
                     .SetProperty(EFFECT_FLAG_DELAY)
                     .SetCondition(eqcon)
                     .SetTarget(eqtg)
                     .SetOperation(eqop)
                     .Register();
  aux::AddEREquipLimit(c, equip, {.accepts = eqval, .equip = equipop});

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_NEGATE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, id)
      .SetCondition(negcon)
      .SetCost(Cost::RemoveCounterFromSelf(kCounter, 1))
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_place_list = {kCounter}};
}

}  // namespace c27548199
