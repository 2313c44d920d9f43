// Evil Eye Equip Spell, for an Evil Eye monster; once per turn by name. In the Spell & Trap Zone it
// is also Evil Eye of Selene. The equipped monster gains ATK equal to the difference when its
// controller has fewer Life Points than the opponent. Once per turn by name, from the Graveyard:
// banish it and discard an Evil Eye card to add another Evil Eye Spell or Trap from the Deck.
#include "families/evil_eye.h"

namespace c28957126 {

constexpr Passcode id = 28957126;

static bool behind(Effect e) {
  Player tp = e.GetHandlerPlayer();
  return Duel::GetLP(tp) < Duel::GetLP(tp.Opponent());
}

static int gap(Effect e, Card) {
  Player tp = e.GetHandlerPlayer();
  return Duel::GetLP(tp.Opponent()) - Duel::GetLP(tp);
}

static bool searchable(Card c) {
  return evil_eye::IsEvilEye(c) && c.IsSpellTrap() && !c.IsCode(id);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, evil_eye::IsEvilEye).SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH);

  SingleEffect(c, EFFECT_CHANGE_CODE)
      .WhileIn(LOCATION_SZONE)
      .SetValue(CARD_EVIL_EYE_SELENE)
      .Register();

  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetCondition(behind).SetValue(gap).Register();

  Ignition(c, LOCATION_GRAVE)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::AND({aux::bfgcost, Cost::Discard(evil_eye::IsEvilEye)}))
      .Does(action::Search(Yours(LOCATION_DECK, searchable), action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_EVIL_EYE_SELENE},
          .listed_series = {SET_EVIL_EYE}};
}

}  // namespace c28957126
