// You can banish this card from your Graveyard; all Mermail monsters you control gain 1 or 2
// Levels.
#include "families/mermail.h"

namespace c21767650 {

// The cost banishes this card, lvtg stores the player's choice in the effect's label, and lvop
// turns that label into the Levels given.
constexpr Passcode id = 21767650;

static Query raised(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) {
    return mermail::IsFaceupMonster(c) && c.HasLevel();
  });
}

static bool lvtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(raised(call.tp));
  int option = Duel::SelectOption(call.tp, {aux::Stringid(id, 1), aux::Stringid(id, 2)});
  call.e.SetLabel(option);
  return true;
}

static void lvop(const Call& call) {
  // SelectOption counts from zero, so option 0 gives 1 Level and option 1 gives 2.
  int levels = call.e.GetLabel() + 1;
  // The group is gathered again at resolution, so monsters that arrived after activation are
  // raised as well.
  for (Card c : Duel::GetMatchingGroup(raised(call.tp))) {
    c.UpdateLevel(levels, RESET_EVENT | RESETS_STANDARD, call.Handler());
  }
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::SelfBanish)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MERMAIL}};
}

}  // namespace c21767650
