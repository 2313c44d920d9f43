// 2-3 monsters, including a Fiend monster. Once per turn, if your opponent Special Summons a
// monster (except during the Damage Step): you can target 1 of those monsters; destroy 1 Fiend
// monster you control, and if you do, negate the effects of that monster until the end of this
// turn. Once per turn, when a monster effect is activated on the field, while you control a Link-4
// or higher Unchained monster (Quick Effect): you can banish this card from your Graveyard; destroy
// that monster.
#include "families/unchained.h"

namespace c21419436 {

constexpr Passcode id = 21419436;

static bool has_fiend(const Group& materials, const AsMaterial& as) {
  return materials.IsExists([as](Card m) { return m.IsRace(RACE_FIEND, as); });
}

static bool is_faceup_fiend(Card c) { return c.IsFaceup() && c.IsRace(RACE_FIEND); }

// The opponent's monsters of a summon, as the effect `e` would see them.
static bool is_candidate(Card c, Effect e, Player tp) {
  return c.IsSummonPlayer(tp.Opponent()) && c.IsNegatableMonster() && c.IsCanBeEffectTarget(e) &&
         c.IsLocation(LOCATION_MZONE);
}

// The watched monsters that have not moved since they were summoned: the trigger's labels hold the
// field ids that they had then, and one that has left the field and come back is another card.
static Group still_watched(Effect trigger) {
  std::vector<int> ids = trigger.GetLabels();
  return trigger.GetLabelObject<Group>().Filter(
      [&ids](Card c) { return std::ranges::find(ids, c.GetRealFieldID()) != ids.end(); });
}

static bool distg(const Call& call) {
  Group candidates = still_watched(call.e).Filter(
      [e = call.e, tp = call.tp](Card c) { return is_candidate(c, e, tp); });
  if (call.chkc) return candidates.IsContains(call.chkc);
  Query fiends = Own(call.tp, LOCATION_MZONE).Where(is_faceup_fiend);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(fiends) && !candidates.empty();
  Group target =
      candidates.size() == 1 ? candidates : step::Select(call.tp, HINTMSG_NEGATE, candidates);
  Duel::SetTargetCard(target);
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = Duel::GetMatchingGroup(fiends), .count = 1});
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(target));
  return true;
}

static void disop(const Call& call) {
  Group fiend =
      step::Select(call.tp, HINTMSG_DESTROY, Own(call.tp, LOCATION_MZONE).Where(is_faceup_fiend));
  if (fiend.empty()) return;
  Duel::HintSelection(fiend);
  if (Duel::Destroy(fiend, REASON_EFFECT) == 0) return;
  if (Card tc = step::FaceupTarget(call)) tc.NegateEffects(call.Handler(), RESET_PHASE | PHASE_END);
}

// Gathers the trigger's candidates over one chain. The flag tells them from an earlier chain's, and
// the field ids kept beside them from monsters that have moved since.
static void watch_summons(const Call& call) {
  if (Duel::IsDamageStep()) return;
  Group summoned =
      call.eg.Filter([e = call.e, tp = call.tp](Card c) { return is_candidate(c, e, tp); });
  if (summoned.empty()) return;
  for (Card c : summoned) c.RegisterFlagEffect(id, RESET_CHAIN);
  Effect trigger = call.e.GetLabelObject<Effect>();
  Group watched = trigger.GetLabelObject<Group>();
  std::vector<int> ids = trigger.GetLabels();
  if (Duel::GetCurrentChain() == 0) {
    watched.Clear();
    ids.clear();
  }
  watched.Merge(summoned).Match([](Card c) { return c.HasFlagEffect(id); });
  for (Card c : summoned) ids.push_back(c.GetRealFieldID());
  std::erase_if(ids, [&watched](int fid) {
    return !watched.IsExists([fid](Card c) { return c.GetRealFieldID() == fid; });
  });
  trigger.SetLabels(ids);
  Duel::RaiseSingleEvent(call.Handler(),
                         {.code = EVENT_CUSTOM + id, .ep = call.tp, .re = call.e, .rp = call.tp});
}

static bool descon(const Call& call) {
  Card rc = call.re.GetHandler();
  return call.re.IsMonsterEffect() &&
         Duel::GetChainInfo(call.ev).triggering.location == LOCATION_MZONE &&
         rc.IsRelateToEffect(call.re) &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
           return c.IsFaceup() && unchained::Is(c) && c.IsLinkAbove(4);
         }));
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.eg));
  return true;
}

static void desop(const Call& call) {
  Card rc = call.re.GetHandler();
  if (rc.IsRelateToEffect(call.re)) Duel::Destroy(rc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.min = 2, .max = 3, .check = has_fiend});

  Effect negate = OptionalTrigger(c, EVENT_CUSTOM + id)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCategory(CATEGORY_DESTROY | CATEGORY_DISABLE)
                      .SetRange(LOCATION_MZONE)
                      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
                      .SetCountLimit(1, {id, 0})
                      .SetLabelObject(Group())
                      .SetTarget(distg)
                      .SetOperation(disop)
                      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabelObject(negate)
      .SetOperation(watch_summons)
      .Register();

  Quick(c, LOCATION_GRAVE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_UNCHAINED}};
}

}  // namespace c21419436
