// This card is treated as CARD_SKULL_SERVANT while in the Graveyard. You can discard this card,
// then activate 1 of these effects: target 1 of your banished CARD_SKULL_SERVANT or copy of this
// card; return it to the Graveyard. Or target 1 of your banished 36021814 or 40991587; Special
// Summon it.
#include "card_script.h"

namespace c22339232 {

constexpr Passcode id = 22339232;
constexpr Passcode kKing = 36021814, kLady = 40991587;

enum Mode { kReturn = 1, kSummon = 2 };

static Query returnable(const Call& call) {
  return Own(call.tp, LOCATION_REMOVED).Where([](Card c) {
    return c.IsFaceup() && c.IsCode({CARD_SKULL_SERVANT, id});
  });
}

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_REMOVED)
      .Where([](Card c) {
        return c.IsFaceup() && c.IsCode({kKing, kLady});
      })
      .Where(step::Summonable(call));
}

static bool target(const Call& call) {
  if (call.chkc) {
    return (call.e.GetLabel() == kReturn ? returnable(call) : summonable(call)).Matches(call.chkc);
  }
  bool can_return = Duel::IsExistingTarget(returnable(call));
  bool can_summon = step::HasRoom(call.tp) && Duel::IsExistingTarget(summonable(call));
  if (call.IsProbe()) return can_return || can_summon;
  int mode = Duel::SelectEffect(
      call.tp, {{can_return, aux::Stringid(id, 1)}, {can_summon, aux::Stringid(id, 2)}});
  call.e.SetLabel(mode);
  if (mode == kReturn) {
    call.e.SetCategory(CATEGORY_TOGRAVE);
    return step::TargetAndDeclare(call, CATEGORY_TOGRAVE, HINTMSG_TARGET, returnable(call));
  }
  call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, summonable(call));
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  if (call.e.GetLabel() == kReturn) {
    Duel::SendtoGrave(tc, REASON_EFFECT | REASON_RETURN);
  } else {
    Duel::SpecialSummon(tc, call.tp);
  }
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CHANGE_CODE)
      .WhileIn(LOCATION_GRAVE)
      .SetValue(CARD_SKULL_SERVANT)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::SelfDiscard)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_SKULL_SERVANT, kKing, kLady, id}};
}

}  // namespace c22339232
