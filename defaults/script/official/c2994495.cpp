// Target 1 face-up monster: destroy 1 face-up monster with the same Attribute and a different name.
#include "card_script.h"

namespace c2994495 {

constexpr Passcode id = 2994495;

// The model never matches itself, since it shares its own names, so a victim is always a different
// card.
static Query victims(Card model) {
  return Both(LOCATION_MZONE).Where([model](Card c) {
    return c.IsFaceup() && c.IsAttribute(model.GetAttribute()) && !c.IsCode(model.GetCodes());
  });
}

// Two face-up LIGHT monsters with different names can each be targeted; two copies of one name,
// alone on the field, cannot.
static bool tgfilter(Card c) { return c.IsFaceup() && Duel::IsExistingMatchingCard(victims(c)); }

static bool target(const Call& call) {
  Query monsters = Both(LOCATION_MZONE).Where(tgfilter);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Card tc = step::Target(call.tp, HINTMSG_FACEUP, monsters).GetFirst();
  // Only the model is targeted. The victim is picked at resolution, so the whole candidate group
  // is declared with a count of 1.
  Duel::SetOperationInfo(
      CATEGORY_DESTROY,
      {.cards = Duel::GetMatchingGroup(victims(tc)), .count = 1, .player = call.tp});
  return true;
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  // Candidates are gathered again from the target's present Attribute and names, so changes since
  // activation count.
  Card victim = step::SelectOne(call.tp, HINTMSG_DESTROY, victims(tc));
  if (!victim) return;
  Duel::HintSelection(victim);
  Duel::Destroy(victim, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2994495
