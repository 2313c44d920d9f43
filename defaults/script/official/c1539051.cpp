// Draw 1 card for each different name among the face-up Neo-Spacian monsters you control.
#include <set>

#include "card_script.h"

namespace c1539051 {

constexpr Passcode id = 1539051;

// Every name that each card has counts once, a second name too.
static int names(Player tp) {
  std::set<Passcode> codes;
  Group g = Duel::GetMatchingGroup(Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_NEO_SPACIAN);
  }));
  for (Card c : g) {
    for (Passcode code : c.GetCodes()) codes.insert(code);
  }
  return static_cast<int>(codes.size());
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    int count = names(call.tp);
    call.e.SetLabel(count);
    return count > 0 && Duel::IsPlayerCanDraw(call.tp, count);
  }
  step::AimAtPlayer(CATEGORY_DRAW, call.tp, call.e.GetLabel());
  return true;
}

static void activate(const Call& call) {
  Player player = Duel::GetChainInfo().target_player;
  Duel::Draw(player, names(call.tp), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NEO_SPACIAN}};
}

}  // namespace c1539051
