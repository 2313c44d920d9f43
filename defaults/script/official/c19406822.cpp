// When a monster comes face-up with the name of another face-up monster, destroy it. If several of
// one name come face-up together, destroy them all.
#include "card_script.h"

namespace c19406822 {

constexpr Passcode id = 19406822;

static Group faceup_monsters() {
  return Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(&Card::IsFaceup));
}

static bool has_namesake(Card c, const Group& among) {
  return among.IsExists([c](Card other) { return other != c && other.IsCode(c.GetCode()); });
}

// The label object holds the monsters already examined, and the labels their field ids then: one
// that has moved or come face-up since is not known any longer, as it is another card now. The
// group is out of date while this card lacks its flag.
static Group still_known(Effect e) {
  std::vector<int> ids = e.GetLabels();
  return e.GetLabelObject<Group>().Filter(
      [&ids](Card c) { return std::ranges::find(ids, c.GetFieldID()) != ids.end(); });
}

static void remember(Effect e, const Group& examined) {
  std::vector<int> ids;
  for (Card c : examined) ids.push_back(c.GetFieldID());
  e.GetLabelObject<Group>().Clear().Merge(examined);
  e.SetLabels(ids);
}

static void operation(const Call& call) {
  Phase phase = Duel::GetCurrentPhase();
  if ((phase == PHASE_DAMAGE && !Duel::IsDamageCalculated()) || phase == PHASE_DAMAGE_CAL) return;
  Card c = call.Handler();
  if (!c.HasFlagEffect(id)) {
    c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD_DISABLE);
    remember(call.e, Group());
  }
  Group known = still_known(call.e);
  Group current = faceup_monsters();
  Group seen = current + known;
  Group doomed = (current - known).Filter([&](Card tc) { return has_namesake(tc, seen); });
  bool destroyed = !doomed.empty() && Duel::Destroy(doomed, REASON_EFFECT) > 0;
  if (destroyed) current = faceup_monsters();
  remember(call.e, current - doomed);
  if (destroyed) Duel::Readjust();
}

static void initial_effect(Card c) {
  Watcher(c, LOCATION_MZONE, EVENT_ADJUST)
      .SetLabelObject(Group())
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19406822
