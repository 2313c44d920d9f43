// Destroy face-up cards on the field, as many as the face-up Attack Position X-Saber monsters you
// control.
#include "families/x_saber.h"

namespace c11052544 {

constexpr Passcode id = 11052544;

static int count_sabers(Player tp) {
  return Duel::GetMatchingGroupCount(Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsPosition(POS_FACEUP_ATTACK) && x_saber::IsMonster(c);
  }));
}

static Query faceup_cards(const Call& call) {
  return Both(LOCATION_ONFIELD).Where(&Card::IsFaceup).Except(call.Handler());
}

// With no X-Saber in Attack Position the count is 0: it can be activated, and destroys nothing.
static bool target(const Call& call) {
  if (call.IsProbe()) {
    int count = count_sabers(call.tp);
    call.e.SetLabel(count);
    return Duel::IsExistingMatchingCard(faceup_cards(call), count);
  }
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = Duel::GetMatchingGroup(faceup_cards(call)),
                                            .count = call.e.GetLabel()});
  return true;
}

static void activate(const Call& call) {
  int count = count_sabers(call.tp);
  Group cards = Duel::GetMatchingGroup(faceup_cards(call));
  if (count == 0 || static_cast<int>(cards.size()) < count) return;
  Group chosen = step::Select(call.tp, HINTMSG_DESTROY, cards, count, count);
  Duel::HintSelection(chosen);
  Duel::Destroy(chosen, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).SetCategory(CATEGORY_DESTROY).SetTarget(target).SetOperation(activate).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_X_SABER}};
}

}  // namespace c11052544
