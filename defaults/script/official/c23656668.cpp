// 1 non-Link monster in an Extra Monster Zone. Cannot be Link Material in the turn it is Link
// Summoned. In an Extra Monster Zone, it cannot be destroyed by battle with a monster in a Main
// Monster Zone. At the start of the Damage Step, if it battles an opponent's monster in an Extra
// Monster Zone: you can shuffle both into the Deck.
#include "card_script.h"
#include "families/link_monsters.h"

namespace c23656668 {

constexpr Passcode id = 23656668;

static bool matfilter(Card c) { return !c.IsType(TYPE_LINK) && c.IsInExtraMZone(); }

static bool bancon(Effect e) {
  return e.GetHandler().IsStatus(STATUS_SPSUMMON_TURN) && e.GetHandler().IsLinkSummoned();
}

static bool tdcon(const Call& call) {
  Card bc = call.Handler().GetBattleTarget();
  return bc && bc.IsInExtraMZone(call.Opponent());
}

static bool tdtg(const Call& call) {
  Card c = call.Handler();
  Card bc = c.GetBattleTarget();
  if (call.IsProbe()) return c.IsAbleToDeck() && bc && bc.IsAbleToDeck();
  return step::Declare(call, CATEGORY_TODECK, TheCards(Group(c) + bc));
}

static void tdop(const Call& call) {
  Card c = call.Handler();
  Card bc = c.GetBattleTarget();
  if (c.IsRelateToBattle() && bc && bc.IsRelateToBattle()) {
    Duel::SendtoDeck(Group::FromCards({c, bc}), SEQ_DECKSHUFFLE, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = matfilter, .min = 1, .max = 1});

  link_monsters::MaterialBan(c).SetCondition(bancon).Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetCondition([](Effect e) { return e.GetHandler().IsInExtraMZone(); })
      .SetValue([](Effect, Card opposing) { return opposing.IsInMainMZone(); })
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetCondition(tdcon)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23656668
