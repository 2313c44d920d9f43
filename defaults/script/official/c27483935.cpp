// You can send 1 CARD_ANCIENT_GEAR_GOLEM from your hand, Deck or field to the Graveyard; Normal
// Summon 1 Ancient Gear monster. If you Normal or Special Summon CARD_ANCIENT_GEAR_GOLEM: you can
// Special Summon 1 more from your hand or Graveyard, ignoring its summoning conditions. You can
// banish this card from your Graveyard; place 1 Ancient Gear Continuous Trap from your hand face-up
// in your Spell & Trap Zone. Each once per turn.
#include "families/ancient_gear.h"

namespace c27483935 {

// Sets up three effects with separate turn counts, plus a continuous one, the shield, which serves
// the first. While the cost of the Normal Summon is being checked, costfilter labels the shield
// with one Golem at a time, and is_shielded reads that label as the engine looks for Tributes. The
// summon effect carries the shield as its label object, which is how nscost reaches it.
constexpr Passcode id = 27483935;
constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

static bool is_golem(Card c) { return c.IsCode(CARD_ANCIENT_GEAR_GOLEM); }

static bool nsfilter(Card c) { return ancient_gear::IsMember(c) && c.IsSummonable(); }

static Query summonable(Player tp) {
  return Own(tp, LOCATION_HAND | LOCATION_MZONE).Where(nsfilter);
}

// Whether, without that Golem, a monster could still be Normal Summoned: the shield keeps it from
// counting as a Tribute while this is asked.
static bool costfilter(Card c, Effect shield, Player tp) {
  if (!is_golem(c) || !c.IsAbleToGraveAsCost()) return false;
  if (c.IsLocation(LOCATION_MZONE) && !c.IsFaceup()) return false;
  shield.SetLabelObject(c);
  // The Golem itself is left out, since it will be in the Graveyard by then. If it is the one
  // Ancient Gear monster in hand and on the field, nothing is found and it cannot pay.
  bool any = Duel::IsExistingMatchingCard(summonable(tp).Except(c));
  // The label lasts for this one query. Left in place, it would go on barring that Golem from
  // being Tributed for a summon.
  shield.ClearLabelObject();
  return any;
}

static bool nscost(const Call& call) {
  Effect shield = call.e.GetLabelObject<Effect>();
  Query golems = Own(call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_MZONE)
                     .Where([shield, tp = call.tp](Card c) { return costfilter(c, shield, tp); });
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(golems);
  Duel::SendtoGrave(step::Select(call.tp, HINTMSG_TOGRAVE, golems), REASON_COST);
  return true;
}

static bool nstg(const Call& call) {
  // Asks more loosely than the cost does: here a Golem about to be sent still counts, so it is
  // costfilter that rules such a case out.
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(summonable(call.tp));
  return step::Declare(call, CATEGORY_SUMMON,
                       CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_MZONE));
}

static void nsop(const Call& call) { step::NormalSummonOne(call.tp, summonable(call.tp)); }

// With no label, as is the case outside costfilter, no monster is shielded.
static bool is_shielded(Effect e, Card c) {
  return e.HasLabelObject() && c == e.GetLabelObject<Card>();
}

// One match in the event's group is enough. What counts is the player who summoned the Golem, not
// its controller.
static bool spcon(const Call& call) {
  return call.eg.IsExists(
      [tp = call.tp](Card c) { return c.IsFaceup() && is_golem(c) && c.IsSummonPlayer(tp); });
}

// Uses the same options as the summon in spop, so a Golem is judged by the terms on which it will
// be summoned.
static Query golems(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_GRAVE)
      .Where(is_golem)
      .Where(step::Summonable(call, kIgnoringConditions));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(golems(call));
  }
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON,
                       CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_GRAVE));
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card golem =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, golems(call).Where(aux::NecroValleyFilter()));
  if (golem) Duel::SpecialSummon(golem, call.tp, kIgnoringConditions);
}

static bool plfilter(Card c, Player tp) {
  return ancient_gear::IsMember(c) && c.IsType(TYPE_TRAP) && c.IsType(TYPE_CONTINUOUS) &&
         !c.IsForbidden() && c.CheckUniqueOnField(tp);
}

static Query placeable(Player tp) {
  return Own(tp, LOCATION_HAND).Where([tp](Card c) { return plfilter(c, tp); });
}

static bool pltg(const Call& call) {
  if (!call.IsProbe()) return true;
  return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
         Duel::IsExistingMatchingCard(placeable(call.tp));
}

// The zone and the hand are looked at again, as either may have changed since pltg allowed the
// activation.
static void plop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  Card trap = step::SelectOne(call.tp, HINTMSG_TOFIELD, placeable(call.tp));
  if (trap) Duel::MoveToField(trap, call.tp, {.to = call.tp, .location = LOCATION_SZONE});
}

static void initial_effect(Card c) {
  Effect summon = Ignition(c, LOCATION_MZONE)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCategory(CATEGORY_SUMMON)
                      .SetCountLimit(1, id)
                      .SetCost(nscost)
                      .SetTarget(nstg)
                      .SetOperation(nsop)
                      .Register();
  // Ignoring immunity lets the shield cover even a Golem unaffected by card effects; otherwise
  // such a Golem could still be counted as a Tribute in the cost check.
  Effect shield = FieldEffect(c, LOCATION_MZONE, EFFECT_UNRELEASABLE_SUM)
                      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
                      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
                      .SetTarget(is_shielded)
                      .SetValue(1)
                      .Register();
  summon.SetLabelObject(shield);

  // Both summon events share the count {id, 1}, so a Normal Summoned Golem and a Special Summoned
  // one in the same turn give one use between them.
  OptionalTrigger(c, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCountLimit(1, {id, 2})
      .SetCost(Cost::SelfBanish)
      .SetTarget(pltg)
      .SetOperation(plop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_ANCIENT_GEAR_GOLEM},
          .listed_series = {SET_ANCIENT_GEAR}};
}

}  // namespace c27483935
