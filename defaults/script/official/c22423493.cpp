// 2 Machine monsters. If this card was Link Summoned, it is unaffected by Spell and Trap effects
// and by the activated effects of other Link Monsters. Once per turn: you can target 1 card you
// control and 1 card your opponent controls, whose effects can be negated; negate their effects
// until the end of this turn. If exactly 2 monsters are Special Summoned at the same time to the
// zones this card points to: you can add 1 Machine monster of Level 5 or higher from your Deck to
// your hand.
#include "families/qli.h"

namespace c22423493 {

constexpr Passcode id = 22423493;

static bool while_link_summoned(Card c) { return c.IsLinkSummoned(); }

static bool immunity(Effect e, Effect te) {
  if (te.IsSpellTrapEffect()) return true;
  return te.IsActivated() && te.IsActiveType(TYPE_LINK) && te.GetOwner() != e.GetOwner();
}

static bool distg(const Call& call) {
  if (call.chkc) return false;
  Query mine = Own(call.tp, LOCATION_ONFIELD).Where(&Card::IsNegatable).Except(call.Handler());
  Query theirs = Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsNegatable);
  if (call.IsProbe()) return step::CanTarget(call, mine) && step::CanTarget(call, theirs);
  step::Target(call.tp, HINTMSG_SELF, mine);
  step::Target(call.tp, HINTMSG_OPPO, theirs);
  return true;
}

static void disop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e).Filter(&Card::IsNegatable);
  if (targets.size() != 2) return;
  for (Card tc : targets) tc.NegateEffects(call.Handler(), RESET_PHASE | PHASE_END, true);
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return !call.eg.IsContains(c) && aux::zptgroup(call.eg, {}, c).size() == 2;
}

static bool thfilter(Card c) { return c.IsRace(RACE_MACHINE) && c.IsLevelAbove(5); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfRace(RACE_MACHINE), .min = 2, .max = 2});

  qli::AddImmunity(c, while_link_summoned, immunity);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(distg)
      .SetOperation(disop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(thcon)
      .Does(action::Search(Yours(LOCATION_DECK, thfilter)))
      .Register();

  aux::DoubleSnareValidity(c, LOCATION_MZONE);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22423493
