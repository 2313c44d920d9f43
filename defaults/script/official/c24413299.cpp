// Once per turn: declare the name of a Main Deck card; look at the opponent's hand, and if that
// card is in it, either take control of 1 of their monsters, or destroy 1 of their Spells or Traps,
// which you can then Set on your field.
#include "card_script.h"

namespace c24413299 {

constexpr Passcode id = 24413299;

static Query monsters(Player tp) {
  return Opposing(tp, LOCATION_MZONE).Where(&Card::IsControlerCanBeChanged);
}

static Query spells_and_traps(Player tp) {
  return Opposing(tp, LOCATION_ONFIELD).Where(&Card::IsSpellTrap);
}

static bool target(const Call& call) {
  if (call.IsProbe() && !(Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND) > 0 &&
                          (Duel::IsExistingMatchingCard(monsters(call.tp)) ||
                           Duel::IsExistingMatchingCard(spells_and_traps(call.tp))))) {
    return false;
  }
  return step::DeclareCardName(call, id, {TYPE_EXTRA, OPCODE_ISTYPE, OPCODE_NOT});
}

static void destroy_and_set(Player tp, Card c) {
  Duel::HintSelection(c);
  if (Duel::Destroy(c, REASON_EFFECT) == 0) return;
  bool has_zone = c.IsType(TYPE_FIELD) || Duel::GetLocationCount(tp, LOCATION_SZONE) > 0;
  if (has_zone && !c.IsLocation(LOCATION_HAND | LOCATION_DECK) && c.IsSpellTrap() &&
      c.IsSSetable() && step::AskFollowUp(tp, aux::Stringid(id, 3))) {
    Duel::SSet(tp, c);
  }
}

static void take_a_card(Player tp) {
  Group takeable = Duel::GetMatchingGroup(monsters(tp));
  Group destroyable = Duel::GetMatchingGroup(spells_and_traps(tp));
  int choice = Duel::SelectEffect(tp, {{!takeable.empty(), aux::Stringid(id, 1)},
                                       {!destroyable.empty(), aux::Stringid(id, 2)}});
  if (choice == 1) Duel::GetControl(step::Select(tp, HINTMSG_CONTROL, takeable), tp);
  if (choice == 2) destroy_and_set(tp, step::SelectOne(tp, HINTMSG_DESTROY, destroyable));
}

static void operation(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.Opponent(), LOCATION_HAND);
  if (hand.empty()) return;
  Duel::ConfirmCards(call.tp, hand);
  Passcode declared = Duel::GetChainInfo().target_param;
  if (hand.IsExists([declared](Card c) { return c.IsCode(declared); })) take_a_card(call.tp);
  Duel::ShuffleHand(call.Opponent());
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_CONTROL | CATEGORY_DESTROY | CATEGORY_SET)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24413299
