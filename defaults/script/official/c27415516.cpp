// You can discard this card and 1 WATER or Dragon monster; Special Summon 1 26400609 from your
// Deck, but it cannot attack this turn. You can only use this effect of this card's name once per
// turn.
#include "card_script.h"

namespace c27415516 {

constexpr Passcode id = 27415516;
constexpr Passcode kCalled = 26400609;

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(step::Summonable(call)).Where([](Card c) {
    return c.IsCode(kCalled);
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(called(call));
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

static void operation(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card tc = step::SelectOne(call.tp, HINTMSG_SPSUMMON, called(call));
  if (tc && Duel::SpecialSummonStep(tc, call.tp, {.position = POS_FACEUP})) {
    Effect no_attack = SingleEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
                           .SetDescription(aux::SystemString(3206))
                           .SetProperty(EFFECT_FLAG_CLIENT_HINT)
                           .SetReset(RESETS_STANDARD_PHASE_END);
    tc.RegisterEffect(no_attack);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(DragonRuler::SelfDiscardCost(ATTRIBUTE_WATER))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kCalled}}; }

}  // namespace c27415516
