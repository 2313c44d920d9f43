// 2 or more Level 1 monsters. While this card is on the field, its Xyz Materials can be Tributed
// for a Ritual Summon. If this card is Xyz Summoned: you can send 1 Drytron card from your Deck to
// the Graveyard (once per turn by name). When your opponent activates a card, while you control a
// Machine Ritual Monster: you can detach 1 material from this card; negate the activation, and if
// you do, destroy that card (once per turn by name).
#include "card_script.h"
#include "families/drytron.h"

namespace c1174075 {

constexpr Passcode id = 1174075;

static bool attached_here(Effect e, Card c) {
  return c.IsLocation(LOCATION_OVERLAY) && c.GetOverlayTarget() == e.GetHandler();
}

static bool tgcon(const Call& call) { return call.Handler().IsSummonType(SUMMON_TYPE_XYZ); }

static bool negcon(const Call& call) {
  return call.rp == call.Opponent() && aux::CanNegateCard(call) &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
           return c.IsFaceup() && c.IsRace(RACE_MACHINE) && c.IsType(TYPE_RITUAL);
         }));
}

static void negop(const Call& call) { step::NegateAndDestroy(call); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 1, .count = 2, .max = Xyz::InfiniteMats});

  FieldEffect(c, LOCATION_MZONE, EFFECT_EXTRA_RITUAL_MATERIAL)
      .SetProperty(EFFECT_FLAG_IGNORE_RANGE)
      .SetTarget(attached_here)
      .SetValue(1)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SendToGrave(Yours(LOCATION_DECK, drytron::IsDrytron),
                                action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(tgcon)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(step::DeclareNegateAndDestroy)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRYTRON}};
}

}  // namespace c1174075
