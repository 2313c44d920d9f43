// Once per turn by name: you can reveal 1 Level 1 "Floowandereeze" monster in your hand and banish
// 1 "Floowandereeze" card with another name from your Deck, then Normal Summon the revealed
// monster. When your opponent Normal Summons a monster: you can Normal Summon 1 "Floowandereeze"
// monster (once per turn by name).
#include "families/floowandereeze.h"

namespace c28126717 {

// Registers an activation and two field-zone effects that each lead to a Normal Summon. For each
// effect, one Query builder serves both the target's probe and the operation, so what counts as
// eligible is the same at both points but is looked up afresh on resolution.
constexpr Passcode id = 28126717;

static Query banishable(Player tp, Passcode code) {
  return Own(tp, LOCATION_DECK).Where([code](Card c) {
    // The code is captured by value because the returned Query runs its test after this call has
    // ended.
    return c.IsSetCard(SET_FLOOWANDEREEZE) && c.IsAbleToRemove() && !c.IsCode(code);
  });
}

static Query revealable(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([tp = call.tp](Card c) {
    // Ties each hand card to the Deck: if the Deck's only banishable members share name A, a
    // revealed A fails here while a B passes.
    return c.IsSetCard(SET_FLOOWANDEREEZE) && c.IsLevel(1) && c.IsSummonable() && !c.IsPublic() &&
           Duel::IsExistingMatchingCard(banishable(tp, c.GetCode()));
  });
}

static bool nstg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(revealable(call));
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void nsop(const Call& call) {
  Card revealed = step::SelectOne(call.tp, HINTMSG_CONFIRM, revealable(call));
  if (!revealed) return;
  Duel::ConfirmCards(call.Opponent(), revealed);
  Card banished = step::SelectOne(call.tp, HINTMSG_REMOVE, banishable(call.tp, revealed.GetCode()));
  // The summon depends on the banishment: no pick, or a removal count of 0, ends the effect with
  // the card revealed but not summoned.
  if (!banished || Duel::Remove(banished, POS_FACEUP, REASON_EFFECT) == 0) return;
  Duel::BreakEffect();
  Duel::Summon(call.tp, revealed);
}

static bool sumcon(const Call& call) { return !call.eg.empty() && call.ep == call.Opponent(); }

static Query summonable(const Call& call) {
  // The monster zone is searched as well as the hand, so a monster already on the field qualifies
  // if IsSummonable accepts it.
  return Own(call.tp, LOCATION_HAND | LOCATION_MZONE).Where([](Card c) {
    return c.IsSetCard(SET_FLOOWANDEREEZE) && c.IsSummonable();
  });
}

static bool sumtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(summonable(call));
  return step::Declare(call, CATEGORY_SUMMON, {.count = 1});
}

static void sumop(const Call& call) { step::NormalSummonOne(call.tp, summonable(call)); }

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SUMMON | CATEGORY_REMOVE)
      .SetCountLimit(1, id)
      .SetTarget(nstg)
      .SetOperation(nsop)
      .Register();

  // Its count limit is keyed {id, 1}, apart from the ignition effect's plain id, so using one does
  // not spend the other.
  OptionalTrigger(c, LOCATION_FZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(sumcon)
      .SetTarget(sumtg)
      .SetOperation(sumop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FLOOWANDEREEZE}};
}

}  // namespace c28126717
