// 2 Level 8 monsters. Once per turn, you can also Xyz Summon this card by using 1 face-up Punk
// Fusion or Synchro Monster you control. You can pay 600 Life Points and detach 1 material from
// this card; draw 1 card. When another monster's effect is activated, while a Level 3 Psychic
// monster is in your Graveyard: you can detach 1 material from this card; negate the activation,
// and if you do, destroy that card. You can use each effect of this card's name only once per turn.
#include "families/punk.h"

namespace c11441009 {

constexpr Passcode id = 11441009;

static bool ovfilter(Card c, const AsMaterial& as) {
  return c.IsFaceup() && c.IsSetCard(SET_PUNK, as) && c.IsType(TYPE_FUSION | TYPE_SYNCHRO, as);
}

static bool ovop(const Call& call) {
  if (call.IsProbe()) return !Duel::HasFlagEffect(call.tp, id);
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END, {.property = EFFECT_FLAG_OATH});
  return true;
}

static bool negcon(const Call& call) {
  return call.re.GetHandler() != call.Handler() && call.re.IsMonsterEffect() &&
         Duel::IsChainNegatable(call.ev) &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where(punk::IsLevel3Psychic));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 8,
                        .count = 2,
                        .alternative = ovfilter,
                        .description = aux::Stringid(id, 0),
                        .cost = ovop});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::AND({Cost::PayLP(600), Cost::DetachFromSelf(1)}))
      .Does(action::Draw(1))
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetCost(Cost::DetachFromSelf(1))
      .Does(action::NegateAndDestroy())
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_PUNK}};
}

}  // namespace c11441009
