// Target 1 face-up Machine monster with 500 or less ATK you control: Special Summon up to 2
// monsters with its name from your Deck. If there is none, show your Deck.
#include "families/goat.h"

namespace c504700104 {

// Activation needs just a free Monster Zone and a legal target. The Deck is first searched on
// resolution, where the result is either a summon or a reveal.
constexpr Passcode id = 504700104;

// Shared by the recheck of a chosen card, the probe and the selection, so all three accept the
// same monsters.
static Query targets(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_MACHINE) && c.IsAttackBelow(500);
  });
}

static bool target(const Call& call) {
  if (call.chkc) return targets(call.tp).Matches(call.chkc);
  if (call.IsProbe()) return step::HasRoom(call.tp) && step::CanTarget(call, targets(call.tp));
  step::Target(call.tp, aux::Stringid(id, 0), targets(call.tp));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  int room = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (room <= 0) return;
  // Free zones cap the choice: 1 free gives 1, 4 free gives 2, and the one-at-a-time limit below
  // cuts either to 1.
  room = std::min(room, 2);
  if (step::IsOneAtATime(call.tp)) room = 1;
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Passcode code = tc.GetCode();
  Group copies = step::Select(call.tp, HINTMSG_SPSUMMON,
                              Own(call.tp, LOCATION_DECK)
                                  .Where([code](Card c) { return c.IsCode(code); })
                                  .Where(step::Summonable(call)),
                              1, room);
  // Copies that cannot be summoned were filtered out too, so the Deck is also shown when it holds
  // only those.
  if (copies.empty()) {
    Duel::GoatConfirm(call.tp, LOCATION_DECK);
    return;
  }
  Duel::SpecialSummon(copies, call.tp);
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

}  // namespace c504700104
