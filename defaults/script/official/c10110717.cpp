// When destroyed by battle and sent to the Graveyard: you can Special Summon a copy from the Deck
// in face-down Defense Position. When flipped face-up: target 1 card on the field; its controller
// takes 500 damage.
#include "card_script.h"

namespace c10110717 {

constexpr Passcode id = 10110717;
constexpr SummonOptions kFacedown = {.position = POS_FACEDOWN_DEFENSE};

static bool spcon(Effect e) { return e.GetHandler().IsLocation(LOCATION_GRAVE); }

static Query copies(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) { return c.IsCode(id); });
}

static void spop(const Call& call) {
  Card copy = step::SummonOne(call, copies(call), kFacedown);
  if (copy) Duel::ConfirmCards(call.Opponent(), copy);
}

static bool damtg(const Call& call) {
  Query cards = Both(LOCATION_ONFIELD);
  if (call.IsProbe()) return !call.chkc || cards.Matches(call.chkc);
  Card tc = step::Target(call.tp, HINTMSG_TARGET, cards).GetFirst();
  if (tc) Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(tc.GetControler(), 500));
  return true;
}

static void damop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::Damage(tc.GetControler(), 500, REASON_EFFECT);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SET)
      .SetCondition(spcon)
      .Does(action::Summon(copies, kFacedown))
      .SetOperation(spop)
      .Register();

  ForcedTrigger(c, EVENT_FLIP)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c10110717
