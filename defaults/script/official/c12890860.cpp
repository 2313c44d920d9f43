// 1 LIGHT monster + 2 monsters from neither the field nor the Graveyard. If Fusion Summoned, it
// cannot be destroyed by battle. Your monsters cannot be destroyed by effects while no monster on
// your field or in your Graveyard has the original name of one on the opponent's. Send a monster
// with such a name from the hand, Deck or Extra Deck to the Graveyard, then target a monster on
// their field or in their Graveyard: banish it.
#include "card_script.h"

namespace c12890860 {

constexpr Passcode id = 12890860;

static bool matfilter(Card c) { return !c.IsLocation(LOCATION_GRAVE | LOCATION_ONFIELD); }

static Query shown_monsters(Player player) {
  return Own(player, LOCATION_MZONE | LOCATION_GRAVE).Where(aux::FaceupFilter(&Card::IsMonster));
}

static Filter has_namesake_of(Player player) {
  return [player](Card c) {
    return Duel::IsExistingMatchingCard(shown_monsters(player).Where(
        [c](Card other) { return other.IsOriginalCodeRule(c.GetOriginalCodesRule()); }));
  };
}

static bool indcon(Effect e) {
  Player tp = e.GetHandlerPlayer();
  return !Duel::IsExistingMatchingCard(shown_monsters(tp).Where(has_namesake_of(tp.Opponent())));
}

static Query rmcost_cards(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_EXTRA)
      .Where(&Card::IsMonster)
      .Where(has_namesake_of(call.Opponent()));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, {{material::OfAttribute(ATTRIBUTE_LIGHT), 1}, {matfilter, 2}});

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .WhileIn(LOCATION_MZONE)
      .SetCondition([](Effect e) { return e.GetHandler().IsFusionSummoned(); })
      .SetValue(1)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_EFFECT)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition(indcon)
      .SetValue(1)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::ToGrave(rmcost_cards))
      .Does(action::BanishTarget(Theirs(LOCATION_MZONE | LOCATION_GRAVE, &Card::IsMonster)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12890860
