// If this card is Normal or Special Summoned: you can add 1 Level 7 DARK Dragon monster from your
// Deck to your hand; for the rest of this turn, you cannot Special Summon monsters from the Extra
// Deck, except DARK monsters. You can banish this card from your Graveyard, then target 1 face-up
// monster on the field; it becomes DARK until the end of this turn. You can only use each effect of
// this card's name once per turn.
#include "families/rokket.h"

namespace c25554552 {

constexpr Passcode id = 25554552;

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsLevel(7) && c.IsAttribute(ATTRIBUTE_DARK) && c.IsRace(RACE_DRAGON) &&
           c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, searched(call));
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, searched(call));
  step::LockExtraDeckExcept(call, {.attribute = ATTRIBUTE_DARK}, aux::Stringid(id, 2));
}

static Query darkened(const Call&) {
  return Both(LOCATION_MZONE).Where(aux::FaceupFilter([](Card c) {
    return c.IsAttributeExcept(ATTRIBUTE_DARK);
  }));
}

static bool attrtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, darkened(call));
}

static void attrop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_CHANGE_ATTRIBUTE, ATTRIBUTE_DARK, RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 0})
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(attrtg)
      .SetOperation(attrop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25554552
