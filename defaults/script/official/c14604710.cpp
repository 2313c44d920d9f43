// Activate 1 of these effects. You can only activate 1 card with this name per turn.
// - Special Summon 1 Level 9 monster from your hand.
// - Target 1 face-up Level 9 monster you control; Special Summon 2 Level 9 monsters with different
//   names from your Deck, each with a different original Type and Attribute from that monster and a
//   different name. They cannot attack, and are destroyed during the End Phase.
#include "card_script.h"

namespace c14604710 {

// Offers two summons and fixes the choice at activation: target tests both, then writes the
// matching operation into the effect, so either hand_op or pair_op resolves. The pair branch
// stamps each monster it summons and leaves a watcher for the End Phase. The watcher finds its
// monsters by that stamp, through destroy_con and then destroy_op.
constexpr Passcode id = 14604710;

static bool is_partner(Card anchor, Card c) {
  return c.IsMonster() && c.IsLevel(9) && c.GetOriginalRace() != anchor.GetOriginalRace() &&
         c.GetOriginalAttribute() != anchor.GetOriginalAttribute() && !c.IsCode(anchor.GetCode());
}

static Group partners(const Call& call, Card anchor) {
  return Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_DECK).Where([anchor, summonable = step::Summonable(call)](Card c) {
        return is_partner(anchor, c) && summonable(c);
      }));
}

static Query anchors(const Call& call) {
  // The returned query outlives this call, so its filter holds a copy and not the caller's
  // reference.
  Call copy = call;
  return Own(call.tp, LOCATION_MZONE).Where([copy](Card c) {
    // Counts distinct codes, not cards: three copies of one monster give 1 and fail, while two
    // different monsters give 2 and pass.
    return c.IsFaceup() && c.IsLevel(9) && partners(copy, c).GetClassCount(&Card::GetCode) > 1;
  });
}

static Query from_hand(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsMonster() && c.IsLevel(9) && summonable(c);
  });
}

static bool can_summon_from_hand(const Call& call) {
  return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(from_hand(call));
}

// Both monsters arrive in one summon, so a single free zone is not enough and a one-at-a-time
// restriction closes this option.
static bool can_call_pair(const Call& call) {
  return !step::IsOneAtATime(call.tp) && Duel::GetLocationCount(call.tp, LOCATION_MZONE) >= 2 &&
         Duel::IsExistingTarget(anchors(call));
}

static void hand_op(const Call& call) { step::SummonOne(call, from_hand(call)); }

// Still carries the mark of this summon, not of an earlier or later one.
static bool stamped(Card c, int stamp) {
  std::vector<int> labels = c.GetFlagEffectLabels(id);
  return std::find(labels.begin(), labels.end(), stamp) != labels.end();
}

// Cleans up as well as tests: once no monster in the group bears the stamp, the watcher resets
// itself. One stamped monster is enough to go on.
static bool destroy_con(Effect e) {
  int stamp = e.GetLabel();
  if (!e.GetLabelObject<Group>().IsExists([stamp](Card c) { return stamped(c, stamp); })) {
    e.Reset();
    return false;
  }
  return true;
}

static void destroy_op(const Call& call) {
  int stamp = call.e.GetLabel();
  // Filters again because one of the two may have left the field and lost its stamp, even if it
  // has since returned.
  Group pair = call.e.GetLabelObject<Group>().Filter([stamp](Card c) { return stamped(c, stamp); });
  Duel::Destroy(pair, REASON_EFFECT);
}

static void pair_op(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || Duel::GetLocationCount(call.tp, LOCATION_MZONE) < 2 || step::IsOneAtATime(call.tp)) {
    return;
  }
  // Partners are looked up afresh from the target as it is now, and dncheck demands different
  // names. Fewer than two picks ends the effect before any summon.
  Group pair = aux::SelectUnselectGroup(
      call.tp, partners(call, tc), {.min = 2, .check = aux::dncheck, .hint = HINTMSG_SPSUMMON});
  if (pair.size() < 2) return;
  Card c = call.Handler();
  // The field ID tells this activation's monsters from those of another copy, which use the same
  // flag id.
  int stamp = c.GetFieldID();
  for (Card monster : pair) {
    // A failed step skips only that monster. It stays in the group but gets no stamp, so the
    // watcher passes over it.
    if (!Duel::SpecialSummonStep(monster, call.tp)) continue;
    monster.RegisterEffect(SingleEffect(c, EFFECT_CANNOT_ATTACK_ANNOUNCE)
                               .SetDescription(aux::SystemString(3206))
                               .SetProperty(EFFECT_FLAG_CLIENT_HINT)
                               .SetReset(RESET_EVENT | RESETS_STANDARD),
                           true);
    monster.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.label = stamp});
  }
  Duel::SpecialSummonComplete();
  // Registered for the player, so it does not depend on this card staying on the field. It has no
  // reset of its own and ends through destroy_con.
  DuelWatcher(c, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetLabel(stamp)
      .SetLabelObject(pair)
      .SetCondition(destroy_con)
      .SetOperation(destroy_op)
      .RegisterFor(call.tp);
}

static bool target(const Call& call) {
  if (call.chkc) return anchors(call).Matches(call.chkc);
  bool hand = can_summon_from_hand(call);
  bool pair = can_call_pair(call);
  if (call.IsProbe()) return hand || pair;
  int option =
      Duel::SelectEffect(call.tp, {{hand, aux::Stringid(id, 0)}, {pair, aux::Stringid(id, 1)}});
  if (option == 1) {
    // The effect object keeps what was last written to it, so both branches set property and
    // operation outright. Only the pair branch targets.
    call.e.SetProperty(EFFECT_FLAG_NONE);
    call.e.SetOperation(hand_op);
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  } else {
    call.e.SetProperty(EFFECT_FLAG_CARD_TARGET);
    call.e.SetOperation(pair_op);
    step::Target(call.tp, HINTMSG_TARGET, anchors(call));
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, call.tp, LOCATION_DECK));
  }
  return true;
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14604710
