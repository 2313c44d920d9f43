// You can use 1 of these effects; you can only use each of them once per turn.
// - Add 1 face-up Solfachord Pendulum monster from your Extra Deck to your hand.
// - Increase both Pendulum Scales of 1 Solfachord card in your Pendulum Zone by its original
//   Level until the end of this turn.
// - If Solfachord Pendulum monster cards with 3 different Pendulum Scales, all even or all odd, are
//   on your field: destroy 1 card your opponent controls.
#include "families/solfachord.h"

namespace c29650040 {

constexpr Passcode id = 29650040;

static bool unused(Player tp, int option) { return Duel::GetFlagEffect(tp, id + option - 1) == 0; }

static Query returned(Player tp) {
  return Own(tp, LOCATION_EXTRA).Where([](Card c) {
    return c.IsFaceup() && solfachord::IsPendulum(c) && c.IsAbleToHand();
  });
}

static Query raised(Player tp) {
  return Own(tp, LOCATION_PZONE).Where([](Card c) {
    return solfachord::Is(c) && c.GetOriginalLevel() > 0;
  });
}

static bool three_scales(const Group& cards) {
  return cards.GetClassCount(&Card::GetLeftScale) >= 3 ||
         cards.GetClassCount(&Card::GetRightScale) >= 3;
}

static bool three_of_a_parity(Player tp) {
  Group cards = Duel::GetMatchingGroup(Own(tp, LOCATION_MZONE | LOCATION_PZONE).Where([](Card c) {
    return c.IsFaceup() && solfachord::Is(c) && c.IsOriginalType(TYPE_PENDULUM) &&
           c.IsOriginalType(TYPE_MONSTER);
  }));
  return three_scales(cards.Filter(&Card::IsOddScale)) ||
         three_scales(cards.Filter(&Card::IsEvenScale));
}

static bool available(Player tp, int option) {
  if (!unused(tp, option)) return false;
  switch (option) {
    case 1:
      return Duel::IsExistingMatchingCard(returned(tp));
    case 2:
      return Duel::IsExistingMatchingCard(raised(tp));
    default:
      return Duel::GetFieldGroupCount(tp, LOCATION_NONE, LOCATION_ONFIELD) > 0 &&
             three_of_a_parity(tp);
  }
}

static void add_back(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  step::AddToHand(call.tp, returned(call.tp));
}

static void raise(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_TARGET, raised(call.tp));
  if (!card) return;
  int level = card.GetOriginalLevel();
  for (Code code : {EFFECT_UPDATE_LSCALE, EFFECT_UPDATE_RSCALE}) {
    step::Give(call.Handler(), card, code, level, RESETS_STANDARD_PHASE_END);
  }
}

static void destroy(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_DESTROY, Opposing(call.tp, LOCATION_ONFIELD));
  if (!card) return;
  Duel::HintSelection(card);
  Duel::Destroy(card, REASON_EFFECT);
}

static bool target(const Call& call) {
  Player tp = call.tp;
  std::vector<int> options;
  std::vector<StringId> descriptions;
  for (int option : {1, 2, 3}) {
    if (!available(tp, option)) continue;
    options.push_back(option);
    descriptions.push_back(aux::Stringid(id, option - 1));
  }
  if (call.IsProbe()) return !options.empty();
  int option = options.at(Duel::SelectOption(tp, descriptions));
  Duel::RegisterFlagEffect(tp, id + option - 1, RESET_PHASE | PHASE_END);
  if (option == 1) {
    call.e.SetCategory(CATEGORY_TOHAND).SetOperation(add_back);
    Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, tp, LOCATION_EXTRA));
  } else if (option == 2) {
    call.e.SetCategory(CATEGORY_NONE).SetOperation(raise);
  } else {
    call.e.SetCategory(CATEGORY_DESTROY).SetOperation(destroy);
    Group theirs = Duel::GetFieldGroup(tp, LOCATION_NONE, LOCATION_ONFIELD);
    Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = theirs, .count = 1});
  }
  return true;
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_FZONE).SetTarget(target).SetOperation(add_back).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SOLFACHORD}};
}

}  // namespace c29650040
