// Once per Chain, when your opponent activates a card or effect: you can Special Summon 1 Horus
// monster from your hand or Graveyard; for the rest of this turn, you cannot Special Summon a
// monster with that original name by this card's effect. If this card is sent from your hand or
// field to the Graveyard: you can Set it, but banish it when it leaves the field. You can use this
// effect of this card's name only once per turn.
#include "card_script.h"

namespace c1490690 {

constexpr Passcode id = 1490690;

static bool spcon(const Call& call) { return call.rp == call.Opponent(); }

static Query horus(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where([](Card c) {
    return c.IsSetCard(SET_HORUS);
  });
}

static bool same_name_by_this(Effect e, Card c, Player, SummonType, Position, Player,
                              Effect summoning) {
  return c.IsOriginalCodeRule(e.GetLabel()) && summoning && summoning.GetHandler().IsCode(id);
}

static void spop(const Call& call) {
  Card monster = step::SummonOne(call, step::GraveGuarded(call, horus(call)));
  if (!monster) return;
  step::LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON)
      .SetLabel(monster.GetOriginalCodeRule())
      .SetTarget(same_name_by_this);
}

static bool setcon(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_HAND | LOCATION_ONFIELD);
}

static bool settg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsSSetable();
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(call.Handler(), call.tp));
  return true;
}

static void setop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && c.IsSSetable() && Duel::SSet(call.tp, c) > 0)
    step::BanishOnLeavingUnlessUnaffected(c, c);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {}, EFFECT_COUNT_CODE_CHAIN)
      .SetCondition(spcon)
      .Does(action::Summon(horus))
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(setcon)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_HORUS}}; }

}  // namespace c1490690
