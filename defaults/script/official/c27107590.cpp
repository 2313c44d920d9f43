// If you control no monsters, you can Special Summon this card from your hand. This card can be
// treated as 2 Tributes for the Tribute Summon of a Timelord monster. You can Tribute this card:
// add 1 Timelord monster with 0 ATK from your Deck to your hand. You can banish this card from your
// Graveyard: Special Summon 1 Timelord monster with 0 ATK from your Deck, ignoring its Summoning
// conditions. You cannot Special Summon during the turn you activate this effect, except by this
// effect, nor activate it if you have already Special Summoned this turn.
#include "card_script.h"

namespace c27107590 {

constexpr Passcode id = 27107590;

static bool timelord_with_no_attack(Card c) {
  return c.IsSetCard(SET_TIMELORD) && c.IsMonster() && c.IsAttack(0);
}

static constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

static bool spcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0;
}

static bool not_by_this_effect(Effect e, Card, Player, SummonType, Position, Player,
                               Effect summoning) {
  return summoning != e.GetLabelObject<Effect>();
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) {
    return Cost::SelfBanish(call) && Duel::GetActivityCount(call.tp, ACTIVITY_SPSUMMON) == 0;
  }
  Cost::SelfBanish(call);
  PlayerEffect(call.Handler(), EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .AddProperty(EFFECT_FLAG_OATH)
      .SetTarget(not_by_this_effect)
      .SetLabelObject(call.e)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 2));
  return true;
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, spcon).Register();

  SingleEffect(c, EFFECT_DOUBLE_TRIBUTE)
      .SetValue([](Effect, Card summoned) { return summoned.IsSetCard(SET_TIMELORD); })
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::SelfTribute)
      .Does(action::Search(Yours(LOCATION_DECK, timelord_with_no_attack)))
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCost(spcost)
      .Does(action::Summon(Yours(LOCATION_DECK, timelord_with_no_attack), kIgnoringConditions))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TIMELORD}};
}

}  // namespace c27107590
