// Ritual Summon 1 monster from your Graveyard by banishing monsters from there whose Levels total
// exactly its own; destroy it during the End Phase. You can banish this card from your Graveyard:
// for one Ritual Summon a turn, you can also banish Ritual Monsters from your Graveyard as
// Tributes. Each effect once per turn.
#include "card_script.h"

namespace c12157563 {

constexpr Passcode id = 12157563;

constexpr Timing kOpponentsTimings =
    TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E;

static bool matfilter(Card c) { return c.IsLocation(LOCATION_GRAVE); }

static Group graveyard_materials(const Call& call) {
  if (Duel::IsPlayerAffectedByEffect(call.tp, CARD_SPIRIT_ELIMINATION)) return {};
  return Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_GRAVE).Where(&Card::HasLevel).Where(&Card::IsAbleToRemove));
}

static void declare(const Call& call) {
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.tp, LOCATION_GRAVE));
}

static void desop(const Group& cards, const Call&) { Duel::Destroy(cards, REASON_EFFECT); }

static void destroy_later(const Call& call, const Group&, Card summoned) {
  aux::DelayedOperation(
      summoned, call,
      {.phase = PHASE_END, .flag = id, .operation = desop, .hint = aux::Stringid(id, 2)});
}

// The Ritual Summon sets the player's flag when it uses these Tributes.
static void open_graveyard(const Call& call) {
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 3));
  FieldEffect(call.Handler(), EFFECT_EXTRA_RITUAL_MATERIAL)
      .SetTargetRange(LOCATION_GRAVE, LOCATION_NONE)
      .SetCountLimit(1, id)
      .SetCondition([](Effect e) { return !Duel::HasFlagEffect(e.GetHandlerPlayer(), id); })
      .SetTarget([](Effect, Card c) { return c.IsRitualMonster() && c.IsAbleToRemove(); })
      .SetValue(1)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Ritual::AddProcEqual(c, {.location = LOCATION_GRAVE,
                           .matfilter = matfilter,
                           .extrafil = graveyard_materials,
                           .extratg = declare,
                           .stage2 = destroy_later})
      .AddCategory(CATEGORY_REMOVE)
      .SetCountLimit(1, {id, 0})
      .SetHintTiming(TIMING_NONE, kOpponentsTimings);

  Quick(c, LOCATION_GRAVE)
      .SetCountLimit(1, {id, 1})
      .SetHintTiming(TIMING_NONE, kOpponentsTimings)
      .SetCost(Cost::SelfBanish)
      .SetOperation(open_graveyard)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12157563
