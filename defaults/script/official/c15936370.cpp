// Pendulum effect, if your Extra Deck is empty: target 1 card in the opponent's Pendulum Zones;
// destroy it, and if you do, place this card in their Pendulum Zone. Monster effect: while your
// Extra Deck is empty, your normal draw is 2 cards.
#include "card_script.h"

namespace c15936370 {

constexpr Passcode id = 15936370;

static bool no_extra_deck(Player player) {
  return Duel::GetFieldGroupCount(player, LOCATION_EXTRA) == 0;
}

static void desop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && Duel::Destroy(step::RelatedTarget(call), REASON_EFFECT) > 0) {
    Duel::MoveToField(c, call.tp, {.to = call.Opponent(), .location = LOCATION_PZONE});
  }
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition([](const Call& call) { return no_extra_deck(call.tp); })
      .Does(action::DestroyTarget(Theirs(LOCATION_PZONE)))
      .SetOperation(desop)
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_DRAW_COUNT, Side::You)
      .SetCondition([](Effect e) { return no_extra_deck(e.GetHandlerPlayer()); })
      .SetValue(2)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15936370
