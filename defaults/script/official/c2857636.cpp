// 2 monsters with different names. If this card is Link Summoned: you can discard 1 card, then
// target 1 Spell or Trap your opponent controls; destroy it, then, if this card was co-linked when
// this effect was activated, you can draw 1 card. You can use this effect of this card's name only
// once per turn. Co-linked monsters you control cannot be destroyed by battle.
#include "families/knightmare.h"

namespace c2857636 {

constexpr Passcode id = 2857636;

static bool descon(const Call& call) { return call.Handler().IsLinkSummoned(); }

static bool destg(const Call& call) {
  Query spells = Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsSpellTrap);
  if (call.IsProbe()) return step::CanTarget(call, spells);
  Group target = step::Target(call.tp, HINTMSG_DESTROY, spells);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  bool colinked = knightmare::IsColinked(call.Handler());
  call.e.SetLabel(colinked ? 1 : 0);
  call.e.SetCategory(colinked ? CATEGORY_DESTROY | CATEGORY_DRAW : CATEGORY_DESTROY);
  return true;
}

static void desop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  if (call.e.GetLabel() == 1 && Duel::IsPlayerCanDraw(call.tp, 1) &&
      step::AskFollowUp(call.tp, aux::Stringid(id, 1))) {
    Duel::Draw(call.tp, 1, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.min = 2, .max = 2, .check = aux::dncheck});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(descon)
      .SetCost(Cost::Discard())
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  MonstersEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_BATTLE, Side::You, knightmare::IsColinked)
      .SetValue(1)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2857636
