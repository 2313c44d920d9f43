// Tribute this card and 1 face-up Insect of another name: draw 2 cards.
#include "card_script.h"

namespace c1474910 {

// The cost pairs this card with one matching Insect, and the probe demands that both can be
// Tributed before the draw is offered.
constexpr Passcode id = 1474910;

static bool cfilter(Card c) { return c.IsFaceup() && c.IsRace(RACE_INSECT) && !c.IsCode(id); }

static bool cost(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsReleasable() &&
           Duel::CheckReleaseGroupCost(call.tp, {.filter = cfilter});
  }
  Group tributes = Duel::SelectReleaseGroupCost(call.tp, {.filter = cfilter});
  // This card joins the selected Insect so both go in one release; cfilter rejects its name, which
  // normally keeps it out of the selection.
  Duel::Release(tributes.AddCard(call.Handler()), REASON_COST);
  return true;
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(cost)
      .Does(action::Draw(2))
      .RemoveProperty(EFFECT_FLAG_PLAYER_TARGET)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c1474910
