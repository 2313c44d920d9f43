// Activate 1 of these effects by removing Spell Counters from your field; you can activate only 1
// card of this name per turn.
// - 2: return 1 Mythical Beast Pendulum monster you control to the hand.
// - 4: Special Summon 1 face-up Mythical Beast Pendulum monster from your Extra Deck, and you can
//   place 2 Spell Counters on it.
// - 6: Special Summon 1 face-up Pendulum monster from your Extra Deck.
#include "families/mythical_beast.h"

namespace c21984400 {

// Registers three activations that share one cost function and one count limit under id, because
// the second and third are clones of the first. The effect's label carries the number of counters
// to pay, which the cost reads back. Each target function probes with the same query its operation
// later selects from, so the choice is made afresh at resolution and nothing is targeted.
constexpr Passcode id = 21984400;

static bool cost(const Call& call) {
  // One function prices all three effects: the label is 2, 4 or 6 depending on which was chosen. A
  // probe only asks whether that many can be removed; the real call removes them.
  int counters = call.e.GetLabel();
  if (call.IsProbe()) {
    return Duel::IsCanRemoveCounter(call.tp, Side::You, COUNTER_SPELL, counters, REASON_COST);
  }
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  return Duel::RemoveCounter(call.tp, Side::You, COUNTER_SPELL, counters, REASON_COST);
}

static Query returned(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) {
    return mythical_beast::IsPendulum(c) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returned(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(0, call.tp, LOCATION_MZONE));
  return true;
}

static void thop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_RTOHAND, returned(call.tp));
  if (monster) Duel::SendtoHand(monster, REASON_EFFECT);
}

static Query summoned(const Call& call, bool mythical) {
  Player tp = call.tp;
  return Own(tp, LOCATION_EXTRA).Where([tp, mythical, summonable = step::Summonable(call)](Card c) {
    // With mythical false the archetype test is skipped and any face-up Pendulum monster passes.
    // Zone room is tested for each card rather than once up front.
    return c.IsFaceup() && c.IsType(TYPE_PENDULUM) &&
           (!mythical || mythical_beast::IsPendulum(c)) &&
           mythical_beast::HasZoneFromExtra(tp, c) && summonable(c);
  });
}

static bool sptg(const Call& call, bool mythical) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(summoned(call, mythical));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void mythical_spop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned(call, true));
  // A summon that returns 0 ends the effect here, so counters are offered only for a monster that
  // arrived.
  if (!monster || Duel::SpecialSummon(monster, call.tp) == 0) return;
  // Checked before asking, so the player gets no question when 2 counters cannot be placed.
  if (monster.IsCanAddCounter(COUNTER_SPELL, 2) &&
      Duel::SelectYesNo(call.tp, aux::Stringid(id, 3))) {
    monster.AddCounter(COUNTER_SPELL, 2);
  }
}

static void any_spop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned(call, false));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  Effect back = Activation(c)
                    .SetDescription(aux::Stringid(id, 0))
                    .SetCategory(CATEGORY_TOHAND)
                    .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
                    .SetLabel(2)
                    .SetCost(cost)
                    .SetTarget(thtg)
                    .SetOperation(thop)
                    .Register();
  // The clone keeps the cost and count limit. Any other setter omitted here would leave the first
  // effect's value: without SetLabel(4), this summon would cost 2 counters.
  back.Clone()
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetLabel(4)
      .SetTarget([](const Call& call) { return sptg(call, true); })
      .SetOperation(mythical_spop)
      .Register();
  back.Clone()
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetLabel(6)
      .SetTarget([](const Call& call) { return sptg(call, false); })
      .SetOperation(any_spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_MYTHICAL_BEAST},
          .counter_place_list = {COUNTER_SPELL}};
}

}  // namespace c21984400
