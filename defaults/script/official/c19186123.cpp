// Target 1 face-up Vision HERO card in your Spell & Trap Zone; Special Summon it. You can banish
// this card from your Graveyard, except the turn it was sent there, then target 1 Vision HERO
// monster in your Graveyard; add it to your hand.
#include "families/hero.h"

namespace c19186123 {

constexpr Passcode id = 19186123;

static bool is_faceup_vision(Card c) { return c.IsFaceup() && c.IsSetCard(SET_VISION_HERO); }

static bool is_vision_monster(Card c) { return c.IsMonster() && c.IsSetCard(SET_VISION_HERO); }

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonTarget(Yours(LOCATION_SZONE, is_faceup_vision)))
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(aux::exccon)
      .SetCost(Cost::SelfBanish)
      .Does(action::ReturnTargetToHand(Yours(LOCATION_GRAVE, is_vision_monster)))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VISION_HERO}};
}

}  // namespace c19186123
