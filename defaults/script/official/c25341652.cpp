// 2 Level 4 monsters. Once per turn: you can detach 1 material from this card, then target 1
// face-up Attack Position monster your opponent controls; change it to face-down Defense Position.
// If a face-up Djinn monster you control would be destroyed, you can detach 1 material from it
// instead.
#include "card_script.h"

namespace c25341652 {

// Turns an opposing monster face-down for one material, and lets Djinn monsters lose a material
// instead of being destroyed. For the replacement, reptg stores the covered cards in the effect's
// label object, repval answers for each card, and repop detaches from the stored ones. reptg and
// repval both rely on saved, so they agree on which cards are covered.
constexpr Passcode id = 25341652;
constexpr StringId kReplaceQuestion = aux::SystemString(96);

static bool posfilter(Card c) { return c.IsPosition(POS_FACEUP_ATTACK) && c.IsCanTurnSet(); }

static bool postg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(posfilter);
  // A card passed in for checking is judged alone, ahead of the probe and the selection.
  if (call.chkc) return call.chkc->IsControler(call.Opponent()) && monsters.Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(monsters);
  Group tc = step::Target(call.tp, HINTMSG_POSCHANGE, monsters);
  Duel::SetOperationInfo(
      CATEGORY_POSITION,
      {.cards = tc, .count = 1, .player = call.tp, .param = POS_FACEDOWN_DEFENSE});
  return true;
}

static void posop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc) Duel::ChangePosition(tc, POS_FACEDOWN_DEFENSE);
}

// A destruction that is itself a replacement is excluded, so replacements don't chain. The
// material check leaves out a Djinn with nothing to detach.
static bool saved(Card c, Player tp) {
  return c.IsFaceup() && c.IsControler(tp) && c.IsLocation(LOCATION_MZONE) &&
         c.IsSetCard(SET_DJINN) && !c.IsReason(REASON_REPLACE) &&
         c.CheckRemoveOverlayCard(tp, 1, REASON_EFFECT);
}

static bool reptg(const Call& call) {
  auto covered = [tp = call.tp](Card d) { return saved(d, tp); };
  if (call.IsProbe()) return call.eg.IsExists(covered);
  // Asked once for the whole group: if two covered Djinn monsters would be destroyed together, one
  // yes detaches a material from each. A no returns before the label is set.
  if (!Duel::SelectEffectYesNo(call.tp, call.Handler(), kReplaceQuestion)) return false;
  call.e.SetLabelObject(call.eg.Filter(covered));
  return true;
}

static bool repval(Effect e, Card c) { return saved(c, e.GetHandlerPlayer()); }

static void repop(const Call& call) {
  Group cards = call.e.GetLabelObject<Group>();
  for (Card card : cards) card.RemoveOverlayCard(call.tp, 1, 1, REASON_EFFECT);
  // Emptied so that the group from this replacement isn't held after use.
  call.e.SetLabelObject(Group());
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 4, .count = 2});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1, 1))
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();

  Watcher(c, LOCATION_MZONE, EFFECT_DESTROY_REPLACE)
      .SetTarget(reptg)
      .SetValue(repval)
      .SetOperation(repop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DJINN}}; }

}  // namespace c25341652
