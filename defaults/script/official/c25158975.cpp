// Cannot be Normal Summoned or Set. Must be Special Summoned (from your hand or Graveyard) by
// banishing 3 Warrior or DARK monsters from your Graveyard, and cannot be Special Summoned by other
// ways; you can only Special Summon this card's name this way once per turn. If this card is
// Special Summoned this way: inflict 2000 damage to your opponent during the next Standby Phase.
// Once per turn, when your opponent activates a card or effect: you can Fusion Summon 1 DARK or
// Warrior Fusion Monster from your Extra Deck, by shuffling its materials from your hand, field or
// Graveyard into the Deck.
#include "card_script.h"

namespace c25158975 {

constexpr Passcode id = 25158975;
constexpr SummonType kOwnWay = SUMMON_TYPE_SPECIAL + 1;

static bool fodder(Card c) {
  return (c.IsRace(RACE_WARRIOR) || c.IsAttribute(ATTRIBUTE_DARK)) && c.IsMonster() &&
         aux::SpElimFilter(c, {.faceup = true});
}

static Query banished(const Call& call) {
  return Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where(fodder).Except(call.c);
}

static bool damcon(const Call& call) { return call.Handler().IsSummonType(kOwnWay); }

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetPossibleOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 2000));
  return true;
}

static void burn(const Call& call) {
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Duel::Damage(call.Opponent(), 2000, REASON_EFFECT);
}

// The damage and its hint wait through the Standby Phases that are skipped, and end with the first
// that is played.
static void damop(const Call& call) {
  constexpr ResetFlags kWait = RESET_PHASE | PHASE_STANDBY | RESET_PLAYED;
  Card c = call.Handler();
  aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 3),
                          {.players = Side::Opponent, .reset = kWait});
  DuelWatcher(c, EVENT_PHASE + PHASE_STANDBY)
      .SetCountLimit(1)
      .SetReset(kWait)
      .SetOperation(burn)
      .RegisterFor(call.tp);
}

static bool by_opponent(const Call& call) { return call.rp == call.Opponent(); }

static bool dark_or_warrior(Card c) {
  return c.IsAttribute(ATTRIBUTE_DARK) || c.IsRace(RACE_WARRIOR);
}

static Group from_grave(const Call& call) {
  return Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_GRAVE).Where(Fusion::IsMonsterFilter(&Card::IsAbleToDeck)));
}

static void declare_shuffle(const Call&) {
  Duel::SetOperationInfo(CATEGORY_TODECK,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_MZONE | LOCATION_GRAVE));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddMustBeSpecialSummoned();

  PaidProcedure(c, LOCATION_HAND | LOCATION_GRAVE, price::Banish(banished, {.min = 3}))
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetValue(1)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();

  Fusion::Options fusion = {.fusfilter = dark_or_warrior,
                            .extrafil = from_grave,
                            .extraop = Fusion::ShuffleMaterial,
                            .extratg = declare_shuffle};
  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TODECK)
      .SetCountLimit(1)
      .SetCondition(by_opponent)
      .Does(Fusion::Summon(fusion))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c25158975
