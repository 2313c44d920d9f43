// This card's name becomes CARD_SANCTUARY_SKY while on the field or in the Graveyard. Fairy
// monsters on the field gain 300 ATK and DEF. Face-down cards in the Spell & Trap Zones cannot be
// targeted or destroyed by card effects. Once per turn: you can target 3 Fairy monsters and/or
// Counter Traps with different names in your Graveyard; place them on top of the Deck in any order.
#include "card_script.h"

namespace c15449853 {

constexpr Passcode id = 15449853;

static bool fairy(Card c) { return c.IsRace(RACE_FAIRY); }

static bool facedown(Card c) { return c.IsPosition(POS_FACEDOWN); }

static Group returnable(const Call& call) {
  Effect e = call.e;
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_GRAVE).Where([e](Card c) {
    return ((c.IsRace(RACE_FAIRY) && c.IsMonster()) || c.IsCounterTrap()) && c.IsAbleToDeck() &&
           c.IsCanBeEffectTarget(e);
  }));
}

static bool tdtg(const Call& call) {
  if (call.chkc) return false;
  Group pool = returnable(call);
  if (call.IsProbe()) return pool.GetClassCount(&Card::GetCode) >= 3;
  Group targets = aux::SelectUnselectGroup(
      call.tp, pool, {.min = 3, .max = 3, .check = aux::dncheck, .hint = HINTMSG_TODECK});
  Duel::SetTargetCard(targets);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(targets));
  return true;
}

static void tdop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty()) return;
  if (Duel::SendtoDeck(targets, SEQ_DECKTOP, REASON_EFFECT) == 0) return;
  int in_deck =
      Duel::GetOperatedGroup().FilterCount([](Card c) { return c.IsLocation(LOCATION_DECK); });
  if (in_deck > 0) Duel::SortDecktop(call.tp, call.tp, in_deck);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  SingleEffect(c, EFFECT_CHANGE_CODE)
      .WhileIn(LOCATION_SZONE | LOCATION_GRAVE)
      .SetValue(CARD_SANCTUARY_SKY)
      .Register();

  aux::AddStatChange(c, LOCATION_SZONE, Side::Both, fairy, 300, 300);

  Effect shield = FieldEffect(c, LOCATION_SZONE, EFFECT_INDESTRUCTABLE_EFFECT)
                      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
                      .SetTargetRange(LOCATION_SZONE, LOCATION_SZONE)
                      .SetTarget(aux::TargetBoolFunction(facedown))
                      .SetValue(1)
                      .Register();
  shield.Clone()
      .SetCode(EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE | EFFECT_FLAG_IGNORE_IMMUNE)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_SANCTUARY_SKY}};
}

}  // namespace c15449853
