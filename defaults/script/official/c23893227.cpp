// Named CARD_CYBER_DRAGON on the field and in the Graveyard. If this card is Normal Summoned: add 1
// Cyber or Cybernetic Spell or Trap from your Deck to your hand. If your opponent controls a
// monster and you control none: you can banish this card from your Graveyard; Special Summon 1
// Cyber Dragon monster from your Deck. You can use only one of these effects per turn, only once.
#include "families/cyber_dragon.h"

namespace c23893227 {

constexpr Passcode id = 23893227;

static bool thfilter(Card c) {
  return c.IsSpellTrap() && (c.IsSetCard(SET_CYBER) || c.IsSetCard(SET_CYBERNETIC));
}

static bool spfilter(Card c) { return c.IsSetCard(SET_CYBER_DRAGON); }

static bool spcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_MZONE) > 0 &&
         Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0;
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Forced(
          action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer)))
      .SetCountLimit(1, id)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetCost(Cost::SelfBanish)
      .Does(action::Summon(Yours(LOCATION_DECK, spfilter), {}, action::Chosen::kForNoPlayer))
      .Register();

  cyber_dragon::TakeName(c, LOCATION_MZONE | LOCATION_GRAVE);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_CYBER, SET_CYBERNETIC, SET_CYBER_DRAGON}};
}

}  // namespace c23893227
