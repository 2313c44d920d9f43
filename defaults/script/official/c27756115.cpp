// You can target 1 face-up Superheavy Samurai monster you control; equip this card from your hand
// or your Monster Zone to it. Once per turn, the equipped monster is not destroyed by a card
// effect. If a monster in Defense Position you control is destroyed by battle and sent to your
// Graveyard: you can send this card from your hand to the Graveyard; Special Summon that monster in
// Attack Position.
#include "families/superheavy_samurai.h"

namespace c27756115 {

constexpr Passcode id = 27756115;

static void bonus(Card c, Card) {
  superheavy_samurai::LimitToFamily(c);
  EquipEffect(c, EFFECT_INDESTRUCTABLE_COUNT)
      .SetCountLimit(1)
      .SetValue([](Effect, Effect, Reason r) { return (r & REASON_EFFECT) != 0; })
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
}

static Filter revivable(const Call& call) {
  return [e = call.e, tp = call.tp](Card c) {
    return c.IsControler(tp) && c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_BATTLE) &&
           c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousPosition(POS_DEFENSE) &&
           c.IsCanBeSpecialSummoned(e, tp);
  };
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && call.eg.IsExists(revivable(call));
  }
  Group monsters = call.eg.Filter(revivable(call));
  Duel::SetTargetCard(monsters);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.cards = monsters, .count = 1});
  return true;
}

static void spop(const Call& call) {
  Group monsters = Duel::GetTargetCards(call.e);
  if (!monsters.empty()) {
    Duel::SpecialSummon(monsters, call.tp, {.position = POS_FACEUP_ATTACK});
  }
}

static void initial_effect(Card c) {
  superheavy_samurai::AddSelfEquip<bonus>(c, aux::Stringid(id, 0));

  OptionalTrigger(c, LOCATION_HAND, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCost(Cost::SelfToGrave)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SUPERHEAVY_SAMURAI}};
}

}  // namespace c27756115
