// While 72989439 or 82301904 is face-up on the field: target 2 of your banished cards; add both to
// your hand.
#include "card_script.h"

namespace c23701465 {

// Gates a recovery effect behind a field check: the condition looks at both sides of the field,
// targeting fixes exactly two banished cards, and resolution treats them as a pair.
constexpr Passcode id = 23701465;
constexpr Passcode kNamed[] = {72989439, 82301904};

static bool is_named(Card c) { return c.IsFaceup() && c.IsCode({kNamed[0], kNamed[1]}); }

static bool condition(const Call&) {
  return Duel::IsExistingMatchingCard(Both(LOCATION_ONFIELD).Where(is_named));
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND,
                                Own(call.tp, LOCATION_REMOVED).Where(&Card::IsAbleToHand), 2, 2,
                                call.tp);
}

static void activate(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  // GetTargetCards yields only the targets still tied to this effect, so if one has left the
  // banished cards the size is 1 and neither card moves to the hand.
  if (targets.size() == 2) Duel::SendtoHand(targets, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kNamed[0], kNamed[1]}};
}

}  // namespace c23701465
