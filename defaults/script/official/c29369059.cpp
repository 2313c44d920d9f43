// Activate 1 of these effects; each once per turn: target 2 face-up LIGHT Beast monsters you
// control and 2 cards your opponent controls; return them to the hand. Or Special Summon 1 Yummy
// monster from your hand or Graveyard; it cannot attack directly this turn. Or return 1 face-up
// Field Spell on your field or in your Graveyard to the hand, then you can place 1 Yummy Field
// Spell from your hand face-up in your Field Zone.
#include "families/yummy.h"

namespace c29369059 {

// Offers three different effects on one activation and lets the player pick one. The effect's
// label carries the state: cost marks it, target swaps the mark for the chosen option, and
// activate reads that option to decide what to do. The three can_ checks serve both the question
// of whether activation is legal and the menu, so the two cannot disagree. Each option has its own
// flag, at id, id + 1 and id + 2, which makes the once-per-turn limits independent.
constexpr Passcode id = 29369059;
// Lies outside the menu's results of 1 to 3, so a leftover option cannot be mistaken for a paid
// cost.
constexpr int kCostRan = -100;

static Group returnable(const Call& call) {
  auto able = [e = call.e](Card c) { return c.IsCanBeEffectTarget(e) && c.IsAbleToHand(); };
  Group mine = Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where([able](Card c) {
    return yummy::IsLightBeast(c) && able(c);
  }));
  return mine.Merge(Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_ONFIELD).Where(able)));
}

// Exactly two of the four cards must be the player's own, which leaves two for the opponent.
static Pick four(Player tp) {
  auto two_mine = [tp](const Group& g) {
    return Verdict(g.FilterCount([tp](Card c) { return c.IsControler(tp); }) == 2);
  };
  return {.min = 4, .check = two_mine, .hint = HINTMSG_RTOHAND};
}

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_GRAVE)
      .Where(
          [summonable = step::Summonable(call)](Card c) { return yummy::Is(c) && summonable(c); });
}

static Query fields(const Call& call) {
  return Own(call.tp, LOCATION_FZONE | LOCATION_GRAVE).Where([](Card c) {
    return c.IsFaceup() && c.IsFieldSpell() && c.IsAbleToHand();
  });
}

static bool can_return(const Call& call) {
  Group pool = returnable(call);
  // The size test alone is not enough: three own monsters and one opposing card make a pool of 4,
  // but no choice from it holds exactly two of each, so CanSelectGroup refuses.
  return !Duel::HasFlagEffect(call.tp, id) && pool.size() >= 4 &&
         aux::CanSelectGroup(pool, four(call.tp));
}

static bool can_summon(const Call& call) {
  return !Duel::HasFlagEffect(call.tp, id + 1) && step::HasRoom(call.tp) &&
         Duel::IsExistingMatchingCard(summoned(call));
}

static bool can_recover(const Call& call) {
  return !Duel::HasFlagEffect(call.tp, id + 2) && Duel::IsExistingMatchingCard(fields(call));
}

static bool any(const Call& call) {
  return can_return(call) || can_summon(call) || can_recover(call);
}

static bool cost(const Call& call) {
  // The mark is set on the probe as well as on the real activation; target clears it again after a
  // probe.
  call.e.SetLabel(kCostRan);
  return call.IsProbe() ? any(call) : true;
}

static bool target(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) {
    // Without this reset, a mark left by a probe could make a later activation that skips the cost
    // look paid.
    call.e.SetLabel(0);
    return any(call);
  }
  // Must be read before the label is overwritten with the option below.
  bool paid = call.e.GetLabel() == kCostRan;
  int option = Duel::SelectEffect(call.tp, {{can_return(call), aux::Stringid(id, 1)},
                                            {can_summon(call), aux::Stringid(id, 2)},
                                            {can_recover(call), aux::Stringid(id, 3)}});
  call.e.SetLabel(option);
  // The menu counts from 1 and the flags from 0, so option 2 registers id + 1, the flag can_summon
  // tests. When the cost was not run, no use is recorded.
  if (paid) Duel::RegisterFlagEffect(call.tp, id + option - 1, RESET_PHASE | PHASE_END);
  if (option == 1) {
    // Category and targeting are set per choice because one effect serves all three; the other
    // branches clear the targeting flag that an earlier use may have left.
    call.e.SetCategory(CATEGORY_TOHAND).SetProperty(EFFECT_FLAG_CARD_TARGET);
    Group targets = aux::SelectUnselectGroup(call.tp, returnable(call), four(call.tp));
    // The cards were chosen through a plain group selection, so they have to be recorded as
    // targets here for activate to find them.
    Duel::SetTargetCard(targets);
    Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(targets));
  } else if (option == 2) {
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON).SetProperty(EFFECT_FLAG_NONE);
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                           CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_GRAVE));
  } else {
    call.e.SetCategory(CATEGORY_TOHAND).SetProperty(EFFECT_FLAG_NONE);
    Duel::SetOperationInfo(CATEGORY_TOHAND,
                           CardsFrom(1, call.tp, LOCATION_ONFIELD | LOCATION_GRAVE));
  }
  return true;
}

static void summon(const Call& call) {
  Card monster = step::SummonOne(call, step::GraveGuarded(call, summoned(call)));
  if (!monster) return;
  // The restriction sits on the summoned monster and ends with the turn; it cannot be disabled, so
  // negating that monster's effects does not lift it.
  SingleEffect(call.Handler(), EFFECT_CANNOT_DIRECT_ATTACK)
      .SetDescription(aux::SystemString(3207))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(monster);
}

static void recover(const Call& call) {
  Card field =
      step::SelectOne(call.tp, HINTMSG_ATOHAND, fields(call).Where(aux::NecroValleyFilter()));
  if (!field) return;
  Duel::SendtoHand(field, REASON_EFFECT);
  // The card is shown and the hand shuffled only if it really arrived there.
  if (field.IsLocation(LOCATION_HAND)) {
    Duel::ConfirmCards(call.Opponent(), field);
    Duel::ShuffleHand(call.tp);
  }
  // The hand is searched after the return, so the card just recovered can be the one placed if it
  // qualifies.
  Query placed = Own(call.tp, LOCATION_HAND).Where(yummy::IsFieldSpell);
  if (!Duel::IsExistingMatchingCard(placed) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 4))) {
    return;
  }
  Card chosen = step::SelectOne(call.tp, HINTMSG_TOFIELD, placed);
  if (!chosen) return;
  // Separates the placement from the return, so the two do not count as simultaneous.
  Duel::BreakEffect();
  Duel::PlaceFieldSpell(chosen, call.tp);
}

static void activate(const Call& call) {
  switch (call.e.GetLabel()) {
    case 1:
      Duel::SendtoHand(Duel::GetTargetCards(call.e), REASON_EFFECT);
      break;
    case 2:
      summon(call);
      break;
    case 3:
      recover(call);
      break;
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMING_BATTLE_START |
                                      TIMINGS_CHECK_MONSTER_E)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_YUMMY}}; }

}  // namespace c29369059
