// Target 1 face-up Vision HERO card in your Spell & Trap Zone; Special Summon it. You can banish
// this card from your Graveyard, except the turn it was sent there, then target 1 Vision HERO
// monster in your Graveyard; add it to your hand.
#include "families/hero.h"

namespace c19186123 {

constexpr Passcode id = 19186123;

static bool is_faceup_vision(Card c) { return c.IsFaceup() && c.IsSetCard(SET_VISION_HERO); }

static bool is_vision_monster(Card c) { return c.IsMonster() && c.IsSetCard(SET_VISION_HERO); }

// The summon and the return target, but declare nothing.
static bool sptg(const Call& call) {
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  Query visions =
      Own(call.tp, LOCATION_SZONE).Where(is_faceup_vision).Where(step::Summonable(call));
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_SPSUMMON, visions);
}

static bool thtg(const Call& call) {
  Query visions = Own(call.tp, LOCATION_GRAVE).Where(is_vision_monster).Where(&Card::IsAbleToHand);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_RTOHAND, visions);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(sptg)
      .SetOperation([](const Call& call) { step::SummonTarget(call); })
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(aux::exccon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VISION_HERO}};
}

}  // namespace c19186123
