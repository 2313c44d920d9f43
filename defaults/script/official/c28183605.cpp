// Gains 200 ATK for each face-up Dragunity card you control. If this card is Normal Summoned: you
// can target 1 Level 3 or lower Dragunity Dragon monster in your Graveyard; equip it to this card.
#include "card_script.h"
#include "families/dragunity.h"

namespace c28183605 {

constexpr Passcode id = 28183605;

static int atkval(Effect e) {
  Card c = e.GetHandler();
  return 200 *
         Duel::GetMatchingGroupCount(Own(c.GetControler(), LOCATION_ONFIELD).Where([](Card m) {
           return m.IsFaceup() && dragunity::IsMember(m);
         }));
}

static bool eqtg(const Call& call) {
  return dragunity::TargetPiecesInGrave(call, dragunity::IsSmallPiece);
}

static bool accepts(Card other, Card, Player tp) {
  return other.IsControler(tp) && other.IsLevelBelow(3) && dragunity::IsMember(other) &&
         other.IsRace(RACE_DRAGON);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  Effect equip = OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
                     .SetDescription(aux::Stringid(id, 0))
                     .SetCategory(CATEGORY_LEAVE_GRAVE | CATEGORY_EQUIP)
                     .SetProperty(EFFECT_FLAG_CARD_TARGET)
                     .SetTarget(eqtg)
                     .SetOperation(dragunity::EquipTargetToSelf)
                     .Register();
  aux::AddEREquipLimit(c, equip,
                       {.accepts = accepts, .equip = &Card::EquipByEffectAndLimitRegister});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRAGUNITY}};
}

}  // namespace c28183605
