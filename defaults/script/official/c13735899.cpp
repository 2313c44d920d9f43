// 1 Spellcaster + 1 Dragon. It cannot be Fusion Material, and loses 100 ATK for each of your
// banished cards. Once per turn, if a monster is Special Summoned by its own activated effect or by
// that of a monster of its original Type (except in the Damage Step): you can target it, and banish
// all face-up monsters of that original Type.
#include "card_script.h"

namespace c13735899 {

constexpr Passcode id = 13735899;

static int atkval(Effect e) {
  return -100 * Duel::GetFieldGroupCount(e.GetHandlerPlayer(), LOCATION_REMOVED);
}

// A candidate that has left the field since it was summoned, even to come back, is a new card: only
// those whose field id is still the one gathered count.
static bool rmtg(const Call& call) {
  std::vector<int> ids = call.e.GetLabels();
  Group candidates = call.e.GetLabelObject<Group>().Filter([e = call.e, ids](Card c) {
    return c.IsLocation(LOCATION_MZONE) && c.IsFaceup() && c.IsAbleToRemove() &&
           c.IsCanBeEffectTarget(e) && std::ranges::find(ids, c.GetRealFieldID()) != ids.end();
  });
  if (call.chkc) return candidates.IsContains(call.chkc);
  if (call.IsProbe()) return !candidates.empty();
  Group target =
      candidates.size() == 1 ? candidates : step::Select(call.tp, HINTMSG_REMOVE, candidates);
  Duel::SetTargetCard(target);
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(target));
  return true;
}

static void rmop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Query kin = Both(LOCATION_MZONE).Where([tc](Card c) {
    return c.IsFaceup() && c.IsOriginalRace(tc.GetOriginalRace());
  });
  Duel::Remove(Duel::GetMatchingGroup(kin) + tc, POS_FACEUP, REASON_EFFECT);
}

// Gathers the trigger's candidates over one chain, and their field ids as its labels. The flag
// tells them from an earlier chain's.
static void watch_summons(const Call& call) {
  if (call.eg.IsContains(call.Handler())) return;
  if (!call.re || !call.re.IsActivated() || !call.re.IsMonsterEffect()) return;
  Card rc = call.re.GetHandler();
  if (!rc) return;
  Group summoned = call.eg.Filter([rc](Card c) {
    return c.IsLocation(LOCATION_MZONE) && c.IsAbleToRemove() &&
           (c == rc || (c.IsFaceup() && rc.IsOriginalRace(c.GetOriginalRace())));
  });
  if (summoned.empty()) return;
  for (Card c : summoned) c.RegisterFlagEffect(id, RESET_CHAIN);
  Effect banish = call.e.GetLabelObject<Effect>();
  Group candidates = banish.GetLabelObject<Group>();
  std::vector<int> ids = banish.GetLabels();
  if (Duel::GetCurrentChain() == 0) {
    candidates.Clear();
    ids.clear();
  }
  candidates.Merge(summoned).Match([](Card c) { return c.HasFlagEffect(id); });
  for (Card c : summoned) ids.push_back(c.GetRealFieldID());
  banish.SetLabels(ids);
  Duel::RaiseSingleEvent(call.Handler(),
                         {.code = EVENT_CUSTOM + id, .ep = call.tp, .re = call.e, .rp = call.tp});
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {material::OfRace(RACE_SPELLCASTER), material::OfRace(RACE_DRAGON)});

  SingleEffect(c, EFFECT_CANNOT_BE_FUSION_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(1)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  Effect banish = OptionalTrigger(c, EVENT_CUSTOM + id)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetRange(LOCATION_MZONE)
                      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
                      .SetCountLimit(1, id)
                      .SetLabelObject(Group())
                      .SetCondition([](Effect) { return !Duel::IsPhase(PHASE_DAMAGE); })
                      .SetTarget(rmtg)
                      .SetOperation(rmop)
                      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabelObject(banish)
      .SetOperation(watch_summons)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13735899
