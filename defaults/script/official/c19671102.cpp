// Discard 1 Tindangle card whose name you have not yet discarded this way this turn; change 1
// monster you control from face-up Attack Position to face-down Defense Position, or from face-down
// Defense Position to face-up Attack Position.
#include <array>
#include <set>

#include "families/tindangle.h"

namespace c19671102 {

constexpr Passcode id = 19671102;

// The names each player has discarded for these cards this turn.
struct Discarded {
  std::array<std::set<Passcode>, 2> names;
};

static Query discarded(Player tp) {
  return Own(tp, LOCATION_HAND).Where([tp](Card c) {
    return tindangle::Is(c) && c.IsDiscardable(REASON_EFFECT) &&
           !Duel::State<Discarded>().names[tp.Index()].contains(c.GetCode());
  });
}

static Query flipped(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsCanChangePosition() && c.IsPosition(POS_FACEUP_ATTACK | POS_FACEDOWN_DEFENSE);
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(discarded(call.tp)) &&
           Duel::IsExistingMatchingCard(flipped(call.tp));
  }
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_HAND));
  Duel::SetOperationInfo(
      CATEGORY_POSITION,
      {.count = 1, .player = call.tp, .param = POS_FACEUP_ATTACK | POS_FACEDOWN_DEFENSE});
  return true;
}

static void operation(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_TOGRAVE, discarded(call.tp));
  if (!card) return;
  Passcode name = card.GetCode();
  if (Duel::SendtoGrave(card, REASON_DISCARD | REASON_EFFECT) == 0) return;
  Duel::State<Discarded>().names[call.tp.Index()].insert(name);
  Card monster = step::SelectOne(call.tp, HINTMSG_POSCHANGE, flipped(call.tp));
  if (!monster) return;
  Duel::ChangePosition(
      monster, {.faceup_attack = POS_FACEDOWN_DEFENSE, .facedown_defense = POS_FACEUP_ATTACK});
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_POSITION | CATEGORY_SET)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();

  aux::GlobalCheck(id, [] { aux::AddValuesReset([] { Duel::State<Discarded>() = {}; }); });
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TINDANGLE}};
}

}  // namespace c19671102
