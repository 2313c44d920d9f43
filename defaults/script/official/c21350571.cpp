// Target 1 face-up Beast or Beast-Warrior monster you control; equip this card to it. It gains 800
// ATK. Each time it destroys a monster by battle and sends it to the Graveyard: draw 1 card.
#include "card_script.h"

namespace c21350571 {

// Activation targets a monster, and resolution equips this card before registering the draw
// trigger, the ATK bonus and the equip limit. Those three effects therefore exist only after a
// successful equip. When the trigger fires, drcon filters the event, drtg declares the player and
// the count of 1, and drop performs the draw.
constexpr Passcode id = 21350571;

static bool beastly(Card c) { return c.IsRace(RACE_BEAST | RACE_BEASTWARRIOR); }

static bool target(const Call& call) {
  return step::TargetToEquipSelf(
      call, Own(call.tp, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && beastly(c); }));
}

static bool drcon(const Call& call) {
  Card equipped = call.Handler().GetEquipTarget();
  // One match in the event group is enough, so two monsters destroyed together still give one
  // draw. A monster that was banished instead of reaching the Graveyard does not count.
  return equipped && call.eg.IsExists([equipped](Card c) {
    return c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_BATTLE) &&
           c.GetReasonCard() == equipped;
  });
}

static bool drtg(const Call& call) {
  return call.IsProbe() || step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
}

static void drop(const Call& call) {
  if (step::RelatedSelf(call)) step::DrawTargetPlayer();
}

// Checks race alone; being face-up is required only when targeting.
static bool admits(Effect, Card c) { return beastly(c); }

static void activate(const Call& call) {
  // Stopping here keeps a failed equip from leaving the trigger or bonus behind.
  if (!step::EquipSelfToTarget(call)) return;
  Card c = call.Handler();
  c.RegisterEffect(ForcedTrigger(c, LOCATION_SZONE, EVENT_BATTLE_DESTROYED)
                       .SetDescription(aux::Stringid(id, 0))
                       .SetCategory(CATEGORY_DRAW)
                       .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
                       .SetCondition(drcon)
                       .SetTarget(drtg)
                       .SetOperation(drop)
                       .SetReset(RESET_EVENT | RESETS_STANDARD));
  c.RegisterEffect(WhileEquipped(c, EFFECT_UPDATE_ATTACK).SetValue(800));
  step::LimitEquip(c, admits);
}

static void initial_effect(Card c) {
  SelfEquipActivation(c)
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition(aux::StatChangeDamageStepCondition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21350571
