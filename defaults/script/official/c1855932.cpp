// 2 Level 4 Beast-Warrior monsters
// You can control only 1 face-up card of this name. If this card is Xyz Summoned: send the top 5
// cards of your Deck to the Graveyard; it gains 100 ATK for each BUJIN card sent. If a BUJIN
// Beast-Warrior monster you control would be destroyed, you can detach 1 material from this card
// instead.
#include "families/bujin.h"

namespace c1855932 {

constexpr Passcode id = 1855932;

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DECKDES, Amount(call.tp, 5));
  return true;
}

static void tgop(const Call& call) {
  Duel::DiscardDeck(call.tp, 5, REASON_EFFECT);
  Card c = step::FaceupSelf(call);
  if (!c) return;
  int milled = Duel::GetOperatedGroup().Filter(bujin::IsMember).size();
  if (milled > 0) {
    step::Give(c, c, EFFECT_UPDATE_ATTACK, milled * 100, RESET_EVENT | RESETS_STANDARD_DISABLE);
  }
}

static bool guarded(Card c, Player tp) {
  return c.IsFaceup() && bujin::IsMember(c) && c.IsRace(RACE_BEASTWARRIOR) && c.IsControler(tp) &&
         c.IsLocation(LOCATION_MZONE);
}

static bool reptg(const Call& call) {
  Card c = call.Handler();
  Player tp = call.tp;
  auto covered = [tp](Card d) { return guarded(d, tp); };
  if (call.IsProbe()) return c.IsDestructable(call.e) && call.eg.IsExists(covered);
  if (!c.CheckRemoveOverlayCard(tp, 1, REASON_EFFECT) ||
      !Duel::SelectEffectYesNo(tp, c, aux::SystemString(96))) {
    return false;
  }
  c.RemoveOverlayCard(tp, 1, 1, REASON_EFFECT);
  Group saved = call.eg.Filter(covered);
  if (saved.size() > 1) saved = step::Select(tp, HINTMSG_DESREPLACE, saved, 1);
  call.e.SetLabelObject(saved.GetFirst());
  return true;
}

static bool repval(Effect e, Card c) { return c == e.GetLabelObject<Card>(); }

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.filter = material::OfRace(RACE_BEASTWARRIOR), .level = 4, .count = 2});

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DECKDES)
      .SetCondition([](const Call& call) { return call.Handler().IsXyzSummoned(); })
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();

  Watcher(c, LOCATION_MZONE, EFFECT_DESTROY_REPLACE).SetTarget(reptg).SetValue(repval).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BUJIN}}; }

}  // namespace c1855932
