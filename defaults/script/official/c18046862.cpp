// Equip only to a face-up monster. You can activate a card of this name only once per turn. The
// equipped monster cannot attack, cannot be Tributed, and has its effects negated. Once per turn,
// while this card is equipped to a monster you control: you can add 1 Wedju card from your Deck to
// your hand, except a card of this name. If this card is sent to the Graveyard because the
// equipped monster was destroyed: you can inflict 500 damage to your opponent.
#include "card_script.h"

namespace c18046862 {

constexpr Passcode id = 18046862;

static bool thcon(const Call& call) {
  Card monster = call.Handler().GetEquipTarget();
  return monster && monster.IsControler(call.tp);
}

static bool searched(Card c) { return c.IsSetCard(SET_WEDJU) && !c.IsCode(id); }

static bool damcon(const Call& call) {
  Card c = call.Handler();
  Card monster = c.GetPreviousEquipTarget();
  return c.IsReason(REASON_LOST_TARGET) && monster && monster.IsReason(REASON_DESTROY);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c).SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH);

  Effect no_attack = EquipEffect(c, EFFECT_CANNOT_ATTACK).Register();
  Effect no_tribute = no_attack.Clone().SetCode(EFFECT_UNRELEASABLE_SUM).SetValue(1).Register();
  no_tribute.Clone().SetCode(EFFECT_UNRELEASABLE_NONSUM).Register();
  no_attack.Clone().SetCode(EFFECT_DISABLE).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, searched), action::Chosen::kForNoPlayer))
      .SetCountLimit(1)
      .SetCondition(thcon)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::DamageOpponent(500))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCondition(damcon)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_WEDJU}};
}

}  // namespace c18046862
