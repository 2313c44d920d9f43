// Target 1 face-up Level 3 monster you control: Special Summon 1 monster of its name from your hand
// or Graveyard, with its effects negated. Destroy the target in the End Phase.
#include "card_script.h"

namespace c23269426 {

// The target supplies the name to look for, and a namesake must already be summonable before it
// can be chosen. At resolution activate summons the namesake, then hangs a delayed destruction on
// the target itself.
constexpr Passcode id = 23269426;
constexpr Location kPlaces = LOCATION_HAND | LOCATION_GRAVE;

static Query namesakes(Player tp, Card monster) {
  // The name is copied when the query is built, so later changes to the monster do not alter the
  // search.
  return Own(tp, kPlaces).Where([name = monster.GetCode()](Card c) { return c.IsCode(name); });
}

static bool target(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where([&call](Card c) {
    return c.IsFaceup() && c.GetLevel() == 3 &&
           Duel::IsExistingMatchingCard(namesakes(call.tp, c).Where(step::Summonable(call)));
  });
  if (call.IsProbe()) return step::CanTargetWithRoom(call, monsters);
  step::Target(call.tp, HINTMSG_FACEUP, monsters);
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, kPlaces));
}

// The handler here is the targeted monster, because activate registers this watcher on it.
static void desop(const Call& call) { Duel::Destroy(call.Handler(), REASON_EFFECT); }

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  // Without a face-up target or a free zone nothing is summoned, and no End Phase destruction is
  // set up either.
  if (!tc || !step::HasRoom(call.tp)) return;
  step::SummonOneWith(call, step::GraveGuarded(call, namesakes(call.tp, tc)),
                      step::ForceNegateOnArrival);
  Watcher(call.Handler(), LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetCountLimit(1)
      .SetOperation(desop)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23269426
