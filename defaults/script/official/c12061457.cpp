// If a monster is destroyed from the Monster Zone and sent to the Graveyard while this card is in
// your Graveyard: you can Special Summon this card, but banish it when it leaves the field. If this
// card is Special Summoned from the Graveyard: you can target 1 monster your opponent controls;
// destroy it. Each once per turn.
#include "card_script.h"
#include "families/graveyard_revivers.h"

namespace c12061457 {

constexpr Passcode id = 12061457;

static bool destroyed_monster(Card c) {
  return c.IsReason(REASON_DESTROY) && c.IsReason(REASON_BATTLE | REASON_EFFECT) &&
         c.IsPreviousLocation(LOCATION_MZONE);
}

static bool spcon(const Call& call) {
  return !call.eg.IsContains(call.Handler()) && call.eg.IsExists(destroyed_monster);
}

static bool descon(const Call& call) { return call.Handler().IsSummonLocation(LOCATION_GRAVE); }

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_GRAVE, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(graveyard_revivers::ReviveBanishedOnLeaving(
          {.declares_player = true, .from = LOCATION_GRAVE}))
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(descon)
      .Does(action::DestroyTarget(Theirs(LOCATION_MZONE)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12061457
