// 3 monsters with different names. Must first be Fusion Summoned with monsters from your hand or
// field, or Special Summoned by banishing them from your field. If summoned from the Extra Deck
// with only Dragons as material: banish 1 card of your Deck, the top card of your opponent's Deck
// and 1 card of their Extra Deck. Once per turn.
#include "card_script.h"
#include "families/contact_fusions.h"

namespace c15661378 {

constexpr Passcode id = 15661378;

static bool matcheck(Card c, const AsMaterial& as, bool contact) {
  bool by_fusion = (as.type & SUMMON_TYPE_FUSION) == SUMMON_TYPE_FUSION;
  if (!by_fusion || contact || !as.summoned.IsLocation(LOCATION_EXTRA)) return true;
  return c.IsLocation(LOCATION_ONFIELD | LOCATION_HAND) && c.IsControler(as.player);
}

static Group contact_materials(Player tp) {
  return contact_fusions::OnField(tp).Match(&Card::IsMonster);
}

static bool splimit(Effect e, Effect summoning, Player player, SummonType type) {
  return !e.GetHandler().IsLocation(LOCATION_EXTRA) || aux::fuslimit(e, summoning, player, type);
}

static bool condition(const Call& call) {
  Card c = call.Handler();
  return c.IsSummonLocation(LOCATION_EXTRA) &&
         !c.GetMaterial().IsExists([](Card m) { return m.GetOriginalRace() != RACE_DRAGON; });
}

static Group banishable(Player player, Location place) {
  return Duel::GetMatchingGroup(Own(player, place).Where(&Card::IsAbleToRemove));
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return !banishable(call.tp, LOCATION_DECK).empty() &&
           !banishable(call.Opponent(), LOCATION_DECK).empty() &&
           !banishable(call.Opponent(), LOCATION_EXTRA).empty();
  }
  return step::Declare(call, CATEGORY_REMOVE,
                       CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_EXTRA));
}

static void operation(const Call& call) {
  Group deck = banishable(call.tp, LOCATION_DECK);
  Group top = Duel::GetDecktopGroup(call.Opponent(), 1);
  Group extra = banishable(call.Opponent(), LOCATION_EXTRA);
  if (deck.empty() || top.empty() || extra.empty()) return;
  Card from_deck = step::SelectOne(call.tp, HINTMSG_REMOVE, deck);
  Duel::ConfirmDecktop(call.Opponent(), 1);
  Duel::ConfirmCards(call.tp, Duel::GetFieldGroup(call.Opponent(), LOCATION_EXTRA));
  Card from_extra = step::SelectOne(call.tp, HINTMSG_REMOVE, extra);
  Duel::Remove(from_deck + top + from_extra, POS_FACEUP, REASON_EFFECT);
  Duel::ShuffleExtra(call.Opponent());
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Effect materials = Fusion::AddProcMixN(c, aux::HasNameOfItsOwn, 3);
  if (!c.IsStatus(STATUS_COPYING_EFFECT)) materials.SetValue(matcheck);
  Fusion::AddContactProc(c, contact_materials, Fusion::BanishAsCost, splimit);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15661378
