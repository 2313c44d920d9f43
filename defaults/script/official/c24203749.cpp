// If you control no monsters, you can Tribute Summon this card by Tributing cards in your hand
// and/or monsters your opponent controls. Once per turn, when your opponent activates a card or
// effect in the hand, Graveyard or banishment, while this card is Normal Summoned: you can negate
// the effect, and if you do, destroy that card. Once per turn, during the Battle Phase: you can
// reveal your hand; change all Attack Position monsters your opponent controls to Defense Position.
#include "card_script.h"

namespace c24203749 {

// Registers a tribute procedure and two quick effects for one monster. The procedure runs as a
// chain: sumcon decides whether it is open, sumtg picks the tributes and stores them in the
// effect's label object, and sumop takes them out and releases them. The quick effects each pair a
// check with an operation that looks at the board again when it resolves, since cards may have
// moved in between.
constexpr Passcode id = 24203749;

// Draws on the controller's hand and the opponent's monster zone; the card itself is left out
// because it sits in that same hand while being summoned.
static Group pool(Card c) {
  Player tp = c.GetControler();
  return Duel::GetMatchingGroup(
      Places(tp, LOCATION_HAND, LOCATION_MZONE).Except(c).Where([tp](Card t) {
        return t.IsReleasable(tp);
      }));
}

// Only the lower bound is raised by minc, so the range can come out empty: a card needing 2 to 2
// with minc 3 gives {3, 2}, which sumcon refuses.
static std::pair<int, int> requirement(Card c, int minc) {
  auto [least, most] = c.GetTributeRequirement();
  return {std::max(least, minc), most};
}

static bool sumcon(Effect, Card c, int minc) {
  if (!c) return true;
  Player tp = c.GetControler();
  auto [least, most] = requirement(c, minc);
  if (least <= 0 || least > most) return false;
  // A free zone is needed up front: the tributes come from the hand or the opponent's side, so
  // releasing them opens none on this player's field.
  if (Duel::GetLocationCount(tp, LOCATION_MZONE) <= 0 ||
      Duel::GetFieldGroupCount(tp, LOCATION_MZONE) > 0) {
    return false;
  }
  Group candidates = pool(c);
  return !candidates.empty() && candidates.size() >= least;
}

static bool sumtg(const Call& call) {
  auto [least, most] = requirement(call.c, std::any_cast<SummonTerms>(call.extra).min_tributes);
  Group tributes = aux::SelectUnselectGroup(call.tp, pool(call.c),
                                            {.min = least,
                                             .max = most,
                                             .hint = HINTMSG_RELEASE,
                                             .cancelable = Duel::IsSummonCancelable()});
  // An empty group means the player backed out; returning false here leaves the label object
  // unset.
  if (tributes.empty()) return false;
  call.e.SetLabelObject(tributes);
  return true;
}

static void sumop(const Call& call) {
  if (!call.e.HasLabelObject()) return;
  Group tributes = call.e.GetLabelObject<Group>();
  // Cleared once read, so that a later summon cannot pick up this group again.
  call.e.ClearLabelObject();
  call.c.SetMaterial(tributes);
  Duel::Release(tributes, REASON_SUMMON | REASON_MATERIAL);
}

static bool negcon(const Call& call) {
  // The location tested is the one recorded for the chain link when it was triggered, not where
  // the card is now.
  return call.ep == call.Opponent() && call.Handler().IsNormalSummoned() &&
         (Duel::GetChainInfo(call.ev).triggering.location &
          (LOCATION_HAND | LOCATION_GRAVE | LOCATION_REMOVED)) &&
         Duel::IsChainDisablable(call.ev);
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(call.eg, call.tp));
  Card rc = call.re.GetHandler();
  // Destruction is announced only if the card is still tied to its effect; negop repeats that
  // test, after the negation has succeeded.
  if (rc.IsDestructable() && rc.IsRelateToEffect(call.re)) {
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.eg, call.tp));
  }
  return true;
}

static void negop(const Call& call) {
  if (Duel::NegateEffect(call.ev) && call.re.GetHandler().IsRelateToEffect(call.re)) {
    Duel::Destroy(call.eg, REASON_EFFECT);
  }
}

static bool poscost(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.tp, LOCATION_HAND);
  // A hand that is empty or already has a public card cannot pay this cost.
  if (call.IsProbe()) return !hand.empty() && !hand.IsExists(&Card::IsPublic);
  Duel::ConfirmCards(call.Opponent(), hand);
  Duel::ShuffleHand(call.tp);
  return true;
}

static Query attackers(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsAttackPos() && c.IsCanChangePosition();
  });
}

static bool postg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(attackers(call));
  Duel::SetOperationInfo(CATEGORY_POSITION,
                         {.count = 1, .player = call.Opponent(), .param = POS_FACEUP_DEFENSE});
  return true;
}

static void posop(const Call& call) {
  // Matched afresh at resolution, so monsters that arrived or changed position after activation
  // are judged as they stand now.
  Group monsters = Duel::GetMatchingGroup(attackers(call));
  if (!monsters.empty()) Duel::ChangePosition(monsters, POS_FACEUP_DEFENSE);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SUMMON_PROC)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(sumcon)
      .SetTarget(sumtg)
      .SetOperation(sumop)
      .SetValue(SUMMON_TYPE_TRIBUTE)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DISABLE | CATEGORY_DESTROY)
      .SetCountLimit(1, {id, 0})
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  // Its count key {id, 1} differs from the negation's {id, 0}, so using one effect does not spend
  // the other.
  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_POSITION)
      .SetCountLimit(1, {id, 1})
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_START | TIMING_BATTLE_END | TIMINGS_CHECK_MONSTER)
      .SetCondition([](const Call&) { return Duel::IsBattlePhase(); })
      .SetCost(poscost)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24203749
