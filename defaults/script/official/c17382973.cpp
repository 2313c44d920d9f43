// 2 Prank-Kids monsters. If this card is Link Summoned: you can add 1 Prank-Kids Spell or Trap from
// your Deck to your hand. You can Tribute this card, then target 2 Prank-Kids cards with different
// names in your Graveyard, except Link Monsters; add them to your hand. You can use each effect of
// this card's name only once per turn.
#include "families/prank_kids.h"

namespace c17382973 {

constexpr Passcode id = 17382973;

static bool thcon(Effect e) { return e.GetHandler().IsLinkSummoned(); }

static Query pool(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([e = call.e](Card c) {
    return prank_kids::Is(c) && !c.IsType(TYPE_LINK) && c.IsCanBeEffectTarget(e) &&
           c.IsAbleToHand();
  });
}

static bool pairtg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) {
    return aux::CanSelectGroup(Duel::GetMatchingGroup(pool(call)),
                               prank_kids::PairPick(HINTMSG_ATOHAND));
  }
  return prank_kids::TargetPair(call, pool(call), CATEGORY_TOHAND, HINTMSG_ATOHAND);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfArchetype(SET_PRANK_KIDS), .min = 2, .max = 2});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Does(action::Search(Yours(
          LOCATION_DECK, [](Card card) { return prank_kids::Is(card) && card.IsSpellTrap(); })))
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfTribute)
      .SetTarget(pairtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PRANK_KIDS}};
}

}  // namespace c17382973
