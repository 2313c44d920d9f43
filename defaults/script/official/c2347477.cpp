// Once per turn, when you Link Summon a Code Talker monster using a Cyberse monster you control as
// material, you can also use this card in your hand as material. If this card becomes material for
// the Link Summon of a Code Talker monster: you can add 1 Cynet Spell or Trap from your Deck to
// your hand, or, if this card was on the field, 1 Level 4 Cyberse monster instead. You can only use
// this effect once per turn.
#include "families/code_talker.h"

namespace c2347477 {

constexpr Passcode id = 2347477;

static Query searchable(const Call& call) {
  bool from_field = call.e.GetLabel() == 1;
  return Own(call.tp, LOCATION_DECK).Where([from_field](Card c) {
    return c.IsAbleToHand() &&
           ((c.IsSetCard(SET_CYNET) && c.IsSpellTrap()) ||
            (from_field && c.IsMonster() && c.IsLevel(4) && c.IsRace(RACE_CYBERSE)));
  });
}

static void initial_effect(Card c) {
  code_talker::RegisterHandMaterial<id>(c);

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(code_talker::BecameCodeTalkerMaterial)
      .Does(action::Search(searchable, action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_CODE_TALKER, SET_CYNET}};
}

}  // namespace c2347477
