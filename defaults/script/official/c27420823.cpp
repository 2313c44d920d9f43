// 2 Level 5 monsters
// You can detach 1 material from this card; add 1 K9 card from your Deck to your hand, then, if
// your opponent has activated a monster effect this turn, you can Set 1 K9 Quick-Play Spell from
// your Deck or Graveyard. You can use this effect of this card's name only once per turn.
// When your opponent activates a monster effect in the hand or Graveyard (Quick Effect): you can
// detach 1 material from this card; negate that effect. You can use this effect of this card's
// name only once per turn.
#include "families/k9.h"

namespace c27420823 {

constexpr Passcode id = 27420823;

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) { return k9::Is(c) && c.IsAbleToHand(); });
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, searched(call), PLAYER_0);
}

static void thop(const Call& call) {
  if (!step::SearchOne(call.tp, searched(call))) return;
  Duel::ShuffleHand(call.tp);
  if (Duel::GetCustomActivityCount(id, call.Opponent(), ACTIVITY_CHAIN) == 0) return;
  Query spells = Own(call.tp, LOCATION_DECK | LOCATION_GRAVE)
                     .Where([](Card c) { return k9::IsQuickPlaySpell(c) && c.IsSSetable(); })
                     .Where(aux::NecroValleyFilter());
  if (!Duel::IsExistingMatchingCard(spells) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Card spell = step::SelectOne(call.tp, HINTMSG_SET, spells);
  if (!spell) return;
  Duel::BreakEffect();
  Duel::SSet(call.tp, spell);
}

static bool negcon(const Call& call) {
  return call.ep == call.Opponent() && call.re.IsMonsterEffect() &&
         (Duel::GetChainInfo(call.ev).triggering.location & (LOCATION_HAND | LOCATION_GRAVE)) &&
         Duel::IsChainDisablable(call.ev);
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DISABLE, {.cards = call.eg, .count = 1});
  return true;
}

static void negop(const Call& call) { Duel::NegateEffect(call.ev); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 5, .count = 2});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SET)
      .SetCountLimit(1, id)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
  Duel::AddCustomActivityCounter(id, ACTIVITY_CHAIN,
                                 [](Effect re, Player, int) { return !re.IsMonsterEffect(); });

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DISABLE)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_K9}}; }

}  // namespace c27420823
