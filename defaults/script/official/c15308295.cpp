// Pendulum Effect: target 1 Abyss Actor Pendulum monster you control and 1 monster your opponent
// controls; switch control of them, then destroy this card. Monster Effect: you take no battle
// damage from its battles. In your Standby Phase, your opponent takes control of this card. When
// its control changes, its owner can destroy 1 Set Abyss Script Spell of their own.
#include "families/abyss_actor.h"

namespace c15308295 {

// Moves monsters between the two players, either by a targeted swap from the Pendulum Zone or by
// handing this card over in the Standby Phase. The handover changes control, which is the event
// the last trigger answers, so giveop leads on to desop. That last step belongs to the card's
// owner, whoever controls it by then.
constexpr Passcode id = 15308295;

static bool swappable(Card c) { return c.IsAbleToChangeControler(); }

static bool mine(Card c) {
  return abyss_actor::IsPendulum(c) && c.IsFaceup() && c.IsAbleToChangeControler();
}

static bool ctltg(const Call& call) {
  // The two targets answer to different filters, so no single card is accepted as a new target.
  if (call.chkc) return false;
  Query own = Own(call.tp, LOCATION_MZONE).Where(mine);
  Query theirs = Opposing(call.tp, LOCATION_MZONE).Where(swappable);
  if (call.IsProbe()) return Duel::IsExistingTarget(theirs) && Duel::IsExistingTarget(own);
  Group first = step::Target(call.tp, HINTMSG_CONTROL, own);
  Group second = step::Target(call.tp, HINTMSG_CONTROL, theirs);
  Duel::SetOperationInfo(CATEGORY_CONTROL, TheCards(first + second));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.Handler()));
  return true;
}

static void ctlop(const Call& call) {
  Group targets = Duel::GetChainInfo(0).target_cards;
  Card c = step::RelatedSelf(call);
  // The swap needs both monsters: if one target is no longer related to the effect, neither moves
  // and this card is not destroyed.
  if (!c || targets.size() != 2 || !targets[0].IsRelateToEffect(call.e) ||
      !targets[1].IsRelateToEffect(call.e)) {
    return;
  }
  if (Duel::SwapControl(targets[0], targets[1])) {
    // Destruction follows only a swap that succeeded, and the break makes it a later, separate
    // step.
    Duel::BreakEffect();
    Duel::Destroy(c, REASON_EFFECT);
  }
}

// The turn is compared with the effect's current player, so after a handover the new controller's
// Standby Phase is the one that counts, and the card can pass back.
static bool givecon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static void giveop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (c) Duel::GetControl(c, call.Opponent());
}

static bool destg(const Call& call) {
  if (!call.IsProbe()) {
    Duel::SetOperationInfo(CATEGORY_DESTROY,
                           CardsFrom(1, call.Handler().GetOwner(), LOCATION_SZONE));
  }
  // The trigger is mandatory, so it goes ahead even when the owner has no Set Script; desop then
  // does nothing.
  return true;
}

static void desop(const Call& call) {
  // Ownership does not move with control. If player A's card passes to B, A is still the one
  // asked, and A's own zone is searched.
  Player owner = call.Handler().GetOwner();
  auto set_script = [](Card c) { return c.IsFacedown() && abyss_actor::IsScriptSpell(c); };
  Query scripts = Own(owner, LOCATION_SZONE).Where(set_script);
  if (!Duel::IsExistingMatchingCard(scripts) || !Duel::SelectYesNo(owner, aux::Stringid(id, 3))) {
    return;
  }
  Duel::Destroy(step::Select(owner, HINTMSG_DESTROY, scripts), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  // Passing id makes copies share this limit by name, while the plain limits on the triggers below
  // count for each card.
  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_CONTROL | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(ctltg)
      .SetOperation(ctlop)
      .Register();

  SingleEffect(c, EFFECT_AVOID_BATTLE_DAMAGE).SetValue(1).Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE | PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_CONTROL)
      .SetCountLimit(1)
      .SetCondition(givecon)
      .SetTarget(
          [](const Call& call) { return step::DeclareSelf(call, CATEGORY_CONTROL, PLAYER_0); })
      .SetOperation(giveop)
      .Register();

  ForcedTrigger(c, EVENT_CONTROL_CHANGED)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_ABYSS_ACTOR, SET_ABYSS_SCRIPT}};
}

}  // namespace c15308295
