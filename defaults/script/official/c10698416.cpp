// Flip: you can target up to 2 Krawler monsters in your Graveyard; add them to your hand. You can
// use this effect of this card's name only once per turn. If this face-up card you control leaves
// the field because of an opponent's card effect, other than to the Deck: you can Special Summon 2
// Krawler monsters with different names, other than a card of this name, from your Deck in
// face-down Defense Position. You can use this effect of this card's name only once per turn.
#include "families/krawler.h"

namespace c10698416 {

constexpr Passcode id = 10698416;

static bool thtg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return krawler::Is(c) && c.IsMonster() && c.IsAbleToHand();
  });
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, monsters, 1, 2);
}

static void initial_effect(Card c) {
  krawler::FlipEffect(c, id)
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();

  krawler::AddLeaveSummon(c, id);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_KRAWLER}};
}

}  // namespace c10698416
