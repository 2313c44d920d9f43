// Dragon Fusion Monsters you control cannot be destroyed by your opponent's card effects. You can
// discard this card: Special Summon 1 Dragonmaid other than this card's name from your Graveyard
// or your face-up banishment (once per turn by name). At the end of the Battle Phase: you can
// return this card to the hand, and if you do, Special Summon 1 Level 4 or lower Dragonmaid from
// your hand (once per turn by name).
#include "card_script.h"
#include "families/dragonmaid.h"

namespace c12163590 {

constexpr Passcode id = 12163590;

static bool is_dragon_fusion(Card c) { return c.IsRace(RACE_DRAGON) && c.IsType(TYPE_FUSION); }

static Query returning(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED)
      .Where([](Card c) { return dragonmaid::IsFaceupDragonmaid(c) && !c.IsCode(id); })
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(returning(call));
  }
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON,
                       CardsFrom(1, PLAYER_0, LOCATION_GRAVE | LOCATION_REMOVED));
}

static void spop(const Call& call) {
  step::SummonOne(call, step::GraveGuarded(call, returning(call)));
}

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_EFFECT)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card m) { return is_dragon_fusion(m); })
      .SetValue(aux::indoval)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfDiscard)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  dragonmaid::AddExchange(c, id,
                          {.phase = PHASE_BATTLE,
                           .level = [](Card b) { return b.IsLevelBelow(4); },
                           .from = LOCATION_HAND,
                           .description = aux::Stringid(id, 1),
                           .needs_room_without_self = true,
                           .shuffles_hand = true});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_DRAGONMAID}};
}

}  // namespace c12163590
