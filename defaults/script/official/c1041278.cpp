// Tribute 1 Fusion Monster, then target 2 non-Fusion monsters in the Graveyards or banishment;
// Special Summon 1 of them to your field and the other to your opponent's field. If the Tributed
// monster listed CARD_ALBAZ as material, you can Special Summon both to your field in Defense
// Position instead. You can only activate 1 card of this name per turn.
#include "families/branded.h"

namespace c1041278 {

constexpr Passcode id = 1041278;
// Label value that target stores when the tributed monster lists the name, and that activate
// compares before it offers the Defense Position summon.
constexpr int kListed = 100;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static SummonOptions toopponent(Player tp) { return {.to = tp.Opponent()}; }

// The three groups may overlap: one card can be fit for either field and for Defense Position at
// once.
struct Candidates {
  Group own, theirs, defense;

  // One to each field: enough of both, or each with one that the other lacks.
  bool SplitOpen() const {
    bool enough = own.size() >= 2 && theirs.size() >= 2;
    bool apart = own.IsExists([this](Card c) { return !theirs.IsContains(c); }) &&
                 theirs.IsExists([this](Card c) { return !own.IsContains(c); });
    return enough || apart;
  }
  bool DefenseOpen() const { return defense.size() >= 2; }
};

// Sorts the targetable monsters by where they could be summoned. It runs before the tribute to
// judge whether activation is possible, and again after it, since the release can change the
// answers.
static Candidates gather(const Call& call) {
  Group pool =
      Duel::GetMatchingGroup(Both(LOCATION_GRAVE | LOCATION_REMOVED).Where([e = call.e](Card c) {
        // The face-up test matters for banished cards, which may lie face-down.
        return c.IsFaceup() && c.IsMonster() && !c.IsFusionMonster() && c.IsCanBeEffectTarget(e);
      }));
  Candidates found;
  for (Card c : pool) {
    if (c.IsCanBeSpecialSummoned(call.e, call.tp)) found.own.AddCard(c);
    if (c.IsCanBeSpecialSummoned(call.e, call.tp, toopponent(call.tp))) found.theirs.AddCard(c);
    // Needs the ordinary summon check as well, so defense is always a subset of own.
    if (c.IsCanBeSpecialSummoned(call.e, call.tp) &&
        c.IsCanBeSpecialSummoned(call.e, call.tp, kInDefense)) {
      found.defense.AddCard(c);
    }
  }
  return found;
}

// One of the two can go to the player's field and the other to the opponent's.
static bool splits(const Group& pair, const Group& own, const Group& theirs) {
  // Incomplete selections fail here, which lets the function serve as a selection check.
  if (pair.size() != 2) return false;
  Card a = pair.GetFirst();
  Card b = pair.Clone().RemoveCard(a).GetFirst();
  // Tries both assignments. With own = {A, B} and theirs = {A}, the pair passes because B can stay
  // while A goes across.
  return (own.IsContains(a) && theirs.IsContains(b)) || (own.IsContains(b) && theirs.IsContains(a));
}

static bool tributable(const Call& call, Card c, bool split, bool defense) {
  // Zones are counted as if c had already left, so a full field still qualifies when the tribute
  // frees a zone. That single zone is enough for a split, but the Defense Position route needs
  // two.
  if (!c.IsFusionMonster() || Duel::GetMZoneCount(call.tp, c) <= 0) return false;
  return (split && Duel::GetMZoneCount(call.Opponent(), c) > 0) ||
         (defense && Duel::GetMZoneCount(call.tp, c) >= 2 && branded::ListsAlbazAsMaterial(c));
}

static bool target(const Call& call) {
  if (call.chkc) return false;
  // Both routes summon two monsters at the same time, so a one-at-a-time restriction rules out
  // activation.
  if (step::IsOneAtATime(call.tp)) return false;
  Candidates found = gather(call);
  bool split = found.SplitOpen(), defense = found.DefenseOpen();
  TributeOptions tribute = {
      .filter = [call, split, defense](Card c) { return tributable(call, c, split, defense); }};
  if (call.IsProbe()) return (split || defense) && Duel::CheckReleaseGroupCost(call.tp, tribute);

  // The tribute is paid here rather than in a separate cost function, because whether it listed
  // the name decides which pairs may be picked below.
  Card tributed = step::Found(Duel::SelectReleaseGroupCost(call.tp, tribute).GetFirst());
  bool listed = branded::ListsAlbazAsMaterial(tributed);
  Duel::Release(tributed, REASON_COST);

  found = gather(call);
  split = found.SplitOpen() && step::HasRoom(call.tp) && step::HasRoom(call.Opponent());
  defense = found.DefenseOpen() && step::HasRoom(call.tp, 2);
  Group picked;
  // With both routes open, a listed tribute allows either kind of pair, while an unlisted one
  // falls through to split pairs only.
  if (defense && (!split || listed)) {
    Group pool = found.defense.Clone()
                     .Merge(split ? found.own : Group())
                     .Merge(split ? found.theirs : Group());
    auto fits = [found, split](const Group& pair) -> Verdict {
      bool both_defense = pair.size() == 2 && pair.FilterCount([found](Card c) {
        return found.defense.IsContains(c);
      }) == 2;
      return both_defense || (split && splits(pair, found.own, found.theirs));
    };
    if (split) {
      picked = aux::SelectUnselectGroup(call.tp, pool,
                                        {.min = 2, .check = fits, .hint = HINTMSG_SPSUMMON});
    } else {
      picked = step::Select(call.tp, HINTMSG_SPSUMMON, found.defense, 2);
    }
  } else if (split) {
    Group pool = found.own.Clone().Merge(found.theirs);
    auto fits = [found](const Group& pair) -> Verdict {
      return splits(pair, found.own, found.theirs);
    };
    picked = aux::SelectUnselectGroup(call.tp, pool,
                                      {.min = 2, .check = fits, .hint = HINTMSG_SPSUMMON});
  }
  // Without a full pair no targets are set, and activate then stops at its size check.
  if (picked.size() == 2) {
    Duel::SetTargetCard(picked);
    call.e.SetLabel(listed ? kListed : 0);
  }
  Location places = LOCATION_NONE;
  // Combines the origins, so one card in the Graveyard and one banished report both locations.
  for (Card c : picked) places |= c.GetLocation();
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         {.cards = picked, .count = picked.size(), .param = places});
  return true;
}

static void activate(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  // If either target is gone, the other is not summoned alone.
  if (targets.size() < 2 || !step::HasRoom(call.tp) || step::IsOneAtATime(call.tp)) return;
  Group own, theirs;
  // Summonability is tested afresh, since the field may have changed since activation.
  for (Card c : targets) {
    if (c.IsCanBeSpecialSummoned(call.e, call.tp)) own.AddCard(c);
    if (c.IsCanBeSpecialSummoned(call.e, call.tp, toopponent(call.tp))) theirs.AddCard(c);
  }
  bool split = step::HasRoom(call.Opponent()) && splits(targets, own, theirs);
  bool defense = step::HasRoom(call.tp, 2) && call.e.GetLabel() == kListed &&
                 targets.FilterCount([call](Card c) {
                   return c.IsCanBeSpecialSummoned(call.e, call.tp, kInDefense);
                 }) == 2;
  // The player is asked only when both routes are open; otherwise the one that remains is taken.
  if (defense && (!split || Duel::SelectYesNo(call.tp, aux::Stringid(id, 1)))) {
    Duel::SpecialSummon(targets, call.tp, kInDefense);
    return;
  }
  if (!split) return;
  // Offers only cards whose partner can go to the opponent. With own = {A, B} and theirs = {B},
  // only A can be kept.
  Group mine = targets.Filter([own, theirs, targets](Card c) {
    return own.IsContains(c) && theirs.IsContains(targets.Clone().RemoveCard(c).GetFirst());
  });
  Card kept = step::SelectOne(call.tp, aux::Stringid(id, 2), mine);
  Card given = targets.Clone().RemoveCard(kept).GetFirst();
  // Both steps come before the completing call, so the two monsters arrive together.
  Duel::SpecialSummonStep(kept, call.tp);
  Duel::SpecialSummonStep(given, call.tp, toopponent(call.tp));
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E | TIMING_MAIN_END)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_ALBAZ}}; }

}  // namespace c1041278
