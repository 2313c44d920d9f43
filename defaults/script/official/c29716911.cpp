// If this card is Normal Summoned: you can target 1 other face-up Cyberse monster you control; it
// gains 800 ATK while this card is face-up in the Monster Zone. If this card in the Monster Zone is
// destroyed by a card effect: each player takes 800 damage. Once per turn.
#include "card_script.h"

namespace c29716911 {

constexpr Passcode id = 29716911;

static bool atktg(const Call& call) {
  Query cyberse =
      Own(call.tp, LOCATION_MZONE).Except(call.Handler()).Where(aux::FaceupFilter([](Card c) {
        return c.IsRace(RACE_CYBERSE);
      }));
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, cyberse);
}

static bool boosted(Effect e, Card c) { return e.GetHandler().IsHasCardTarget(c); }

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  c.SetCardTarget(tc);
  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(boosted)
      .SetValue(800)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
}

static bool damcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_EFFECT) && c.IsLocation(LOCATION_GRAVE) &&
         c.IsPreviousLocation(LOCATION_MZONE);
}

static bool damtg(const Call& call) {
  return step::Declare(call, CATEGORY_DAMAGE, Amount(PLAYER_ALL, 800));
}

// Both players take the damage at the same time.
static void damop(const Call& call) {
  Duel::Damage(call.tp, 800, REASON_EFFECT, /*step=*/true);
  Duel::Damage(call.Opponent(), 800, REASON_EFFECT, /*step=*/true);
  Duel::RDComplete();
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  ForcedTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCountLimit(1, id)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29716911
