// Pendulum effect, while it is your only card in the Pendulum Zones: you can target 1 other
// Spell/Trap on the field; destroy it and this card. You can use this effect of this card's name
// only once per turn. Monster effects: each time a Spell Card resolves, place 1 Spell Counter on
// this card. When your opponent Normal or Special Summons a monster: you can remove 3 Spell
// Counters from your field; Special Summon this card from your hand, and if you do, return the
// monsters your opponent summoned to the hand. You can use this effect of this card's name only
// once per turn.
#include "families/mythical_beast.h"

namespace c28570310 {

constexpr Passcode id = 28570310;

static Query spells_traps(const Call& call) {
  return Places(call.tp, LOCATION_ONFIELD, LOCATION_ONFIELD)
      .Where(&Card::IsSpellTrap)
      .Except(call.Handler());
}

static bool destg(const Call& call) {
  if (call.chkc) return spells_traps(call).Matches(call.chkc);
  if (call.IsProbe()) {
    return call.Handler().IsDestructable() && step::CanTarget(call, spells_traps(call));
  }
  Group target = step::Target(call.tp, HINTMSG_DESTROY, spells_traps(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target + call.Handler()));
  return true;
}

static void desop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (c && tc) Duel::Destroy(Group(c) + tc, REASON_EFFECT);
}

// The summoned monsters are kept as they arrived: one that has moved on since is no longer one of
// them, though it may stand on the field again.
static bool spcon(const Call& call) {
  return step::KeepEventCards(call, [](Card) { return true; });
}

static Group returnable(const Call& call) {
  Player opponent = call.Opponent();
  return step::KeptEventCards(call, call.eg).Filter([opponent](Card c) {
    return c.IsSummonPlayer(opponent) && c.IsAbleToHand();
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call) && !returnable(call).empty();
  Duel::SetTargetCard(step::KeptEventCards(call, call.eg));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(returnable(call)));
  return true;
}

static void spop(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Effect e = call.e;
  Group back = returnable(call).Filter([e](Card c) { return c.IsRelateToEffect(e); });
  if (back.empty()) return;
  Duel::BreakEffect();
  Duel::SendtoHand(back, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);
  c.EnableCounterPermit(COUNTER_SPELL, LOCATION_MZONE);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(mythical_beast::AloneInPendulumZones)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  mythical_beast::AddSpellCounterAccrual(c, 1);

  OptionalTrigger(c, LOCATION_HAND, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOHAND)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetCost(mythical_beast::PayCounters(3))
      .SetTarget(sptg)
      .SetOperation(spop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_list = {COUNTER_SPELL}};
}

}  // namespace c28570310
