// If the equipped monster battles an opponent's monster: during that damage calculation its ATK and
// DEF become the higher of that monster's ATK and DEF, plus 100. If this face-up card is sent from
// the field to the Graveyard: pay 500 Life Points; place it on the top or bottom of the Deck.
#include "card_script.h"
#include "families/equip_triggers.h"

namespace c19508728 {

constexpr Passcode id = 19508728;

static bool atkcon(const Call& call) {
  Card tc = equip_triggers::BattleTargetOfEquipped(call);
  return tc && tc.IsFaceup() && tc.IsControler(call.Opponent());
}

static void atkop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = equip_triggers::BattleTargetOfEquipped(call);
  if (!c || !tc || !tc.IsFaceup()) return;
  Card ec = c.GetEquipTarget();
  if (!ec.IsFaceup()) return;
  int value = std::max(tc.GetAttack(), tc.GetDefense()) + 100;
  step::Give(c, ec, EFFECT_SET_ATTACK_FINAL, value, equip_triggers::kUntilDamageIsCalculated);
  step::Give(c, ec, EFFECT_SET_DEFENSE_FINAL, value, equip_triggers::kUntilDamageIsCalculated);
}

static bool tdcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousPosition(POS_FACEUP) && c.IsPreviousLocation(LOCATION_ONFIELD);
}

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return true;
  int option = Duel::SelectOption(call.tp, {aux::Stringid(id, 0), aux::Stringid(id, 1)});
  call.e.SetLabel(option == 0 ? SEQ_DECKTOP : SEQ_DECKBOTTOM);
  return step::DeclareSelf(call, CATEGORY_TODECK, PLAYER_0);
}

static void tdop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) {
    Duel::SendtoDeck(c, call.e.GetLabel<DeckSequence>(), REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c);

  ForcedTrigger(c, LOCATION_SZONE, EVENT_PRE_DAMAGE_CALCULATE)
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetCondition(atkcon)
      .SetOperation(atkop)
      .Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetCategory(CATEGORY_TODECK)
      .SetCondition(tdcon)
      .SetCost(Cost::PayLP(500))
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19508728
