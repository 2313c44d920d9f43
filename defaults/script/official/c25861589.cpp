// Discard 1 card; place 1 of three named continuous cards from your Deck or hand face-up in your
// Spell & Trap Zone. You can banish this card from your Graveyard: Fusion Summon 1 Plant Fusion
// Monster, banishing its materials from your hand or field, or also from your Graveyard while you
// have more Life Points than your opponent. Each once per turn.
#include "card_script.h"
#include "families/aroma.h"

namespace c25861589 {

constexpr Passcode id = 25861589;
constexpr Passcode kPlaced[] = {28265983, 92266279, 15177750};

static Filter placeable(Player tp) {
  return [tp](Card c) {
    return c.IsCode({kPlaced[0], kPlaced[1], kPlaced[2]}) && !c.IsForbidden() &&
           c.CheckUniqueOnField(tp);
  };
}

static Query placeables(Player tp) {
  return Own(tp, LOCATION_DECK | LOCATION_HAND).Where(placeable(tp));
}

// Another placeable card stays in the Deck or hand once this one is discarded.
static Filter discardable(Player tp, Card self) {
  return [tp, self](Card c) {
    return c != self && c.IsDiscardable() && Duel::IsExistingMatchingCard(placeables(tp).Except(c));
  };
}

static bool cost(const Call& call) {
  Filter payable = discardable(call.tp, call.Handler());
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(payable));
  }
  Duel::DiscardHand(call.tp, payable, 1, 1, REASON_COST | REASON_DISCARD, call.Handler());
  return true;
}

static int free_zones(const Call& call) {
  int zones = Duel::GetLocationCount(call.tp, LOCATION_SZONE);
  if (call.Handler().IsLocation(LOCATION_HAND)) --zones;
  return zones;
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return free_zones(call) > 0 && Duel::IsExistingMatchingCard(placeables(call.tp));
  }
  return true;
}

static void activate(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  Card tc = step::SelectOne(call.tp, HINTMSG_TOFIELD, placeables(call.tp));
  if (tc) Duel::MoveToField(tc, call.tp, {.to = call.tp, .location = LOCATION_SZONE});
}

static bool banishable_plant(Card c) { return aroma::IsPlant(c) && c.IsAbleToRemove(); }

static Group extrafil(const Call& call) {
  if (!aroma::Leads(call.tp) || Duel::IsPlayerAffectedByEffect(call.tp, CARD_SPIRIT_ELIMINATION)) {
    return {};
  }
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_GRAVE).Where(banishable_plant));
}

static void extratg(const Call&) {
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_MZONE));
  Duel::SetPossibleOperationInfo(CATEGORY_REMOVE, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
}

static bool fusfilter(Card c) { return c.IsRace(RACE_PLANT); }

static Fusion::Options fusion() {
  return {.fusfilter = fusfilter,
          .matfilter = Filter(&Card::IsAbleToRemove),
          .extrafil = extrafil,
          .extraop = Fusion::BanishMaterial,
          .extratg = extratg};
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .Does(Fusion::Summon(fusion()))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kPlaced[0], kPlaced[1], kPlaced[2]}};
}

}  // namespace c25861589
