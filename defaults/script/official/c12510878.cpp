// You can Special Summon this card from your hand by Tributing 1 monster of the passcode
// 18036057. If this card attacks a Defense Position monster, inflict piercing battle damage. If
// this card inflicts battle damage to your opponent: draw 1 card. While CARD_SANCTUARY_SKY is on
// the field, this card gains ATK and DEF equal to the difference by which your Life Points exceed
// your opponent's.
#include "card_script.h"

namespace c12510878 {

constexpr Passcode id = 12510878;
constexpr Passcode kBase = 18036057;

static bool base(Card c) { return c.IsCode(kBase); }

static bool drcon(const Call& call) { return call.ep == call.Opponent(); }

static int lead(Effect, Card c) {
  bool sky = Duel::IsExistingMatchingCard(Both(LOCATION_ONFIELD).Where([](Card card) {
               return card.IsFaceup() && card.IsCode(CARD_SANCTUARY_SKY);
             })) ||
             Duel::IsEnvironment(CARD_SANCTUARY_SKY);
  if (!sky) return 0;
  Player controller = c.GetControler();
  int d = Duel::GetLP(controller) - Duel::GetLP(controller.Opponent());
  return d > 0 ? d : 0;
}

static void initial_effect(Card c) {
  PaidProcedure(c, LOCATION_HAND, price::Tribute(base)).Register();

  ForcedTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Forced(action::Draw(1)))
      .SetCondition(drcon)
      .Register();

  SingleEffect(c, EFFECT_PIERCE).Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetValue(lead)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kBase, CARD_SANCTUARY_SKY}};
}

}  // namespace c12510878
