// If an Ursarctic Synchro Monster you control in face-up position is destroyed by battle with an
// attacking monster of your opponent's: you can have your opponent shuffle cards from their field,
// Graveyard and hand into the Deck until they have 7 left. Once per turn, you can pay 700 LP and
// use 1 of these effects:
// - Add 1 Ursarctic monster from your Graveyard to your hand.
// - Tribute 2 Ursarctic monsters you control; Special Summon from your Extra Deck 1 Ursarctic
//   monster whose Level equals the difference of their Levels, ignoring its summoning conditions.
#include <cstdlib>

#include "families/ursarctic.h"

namespace c15758127 {

constexpr Passcode id = 15758127;
constexpr int kKept = 7;

static constexpr Location kCounted = LOCATION_ONFIELD | LOCATION_GRAVE | LOCATION_HAND;

// The Synchro's face is the one that it had in the battle: a Set one that the attack flipped was
// face-up only as it was destroyed.
static bool tdcon(const Call& call) {
  Card c = call.eg.GetFirst();
  if (!c.IsPreviousControler(call.tp) || !c.IsPreviousSetCard(SET_URSARCTIC) ||
      !c.IsCompositeType(TYPE_MONSTER | TYPE_SYNCHRO) || !(c.GetBattlePosition() & POS_FACEUP)) {
    return false;
  }
  Card rival = c.GetBattleTarget();
  return rival && rival.IsRelateToBattle() && rival.IsControler(call.Opponent()) &&
         rival == Duel::GetAttacker();
}

static int excess(Player opponent) { return Duel::GetFieldGroupCount(opponent, kCounted) - kKept; }

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return excess(call.Opponent()) > 0;
  Duel::SetOperationInfo(CATEGORY_TODECK, {.cards = Duel::GetFieldGroup(call.Opponent(), kCounted),
                                           .count = excess(call.Opponent())});
  return true;
}

static void tdop(const Call& call) {
  Player rival = call.Opponent();
  int count = excess(rival);
  if (count <= 0) return;
  Group shuffled = step::Select(rival, HINTMSG_TODECK, Duel::GetFieldGroup(rival, kCounted), count);
  Duel::SendtoDeck(shuffled, SEQ_DECKSHUFFLE, REASON_RULE, PLAYER_NONE, rival);
}

static Query recovered(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return ursarctic::IsMonster(c) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(recovered(call));
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  return true;
}

static void thop(const Call& call) { step::AddToHand(call.tp, recovered(call)); }

static Group candidates(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && ursarctic::IsMonster(c) && c.HasLevel() && c.IsReleasableByEffect();
  }));
}

static constexpr SummonOptions kSummon = {.ignore_conditions = true};

// The Extra Deck monsters that the pair would call.
static Group fitting(const Call& call, const Group& pair) {
  int level = std::abs(pair[0].GetLevel() - pair[1].GetLevel());
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_EXTRA).Where([&](Card c) {
    return ursarctic::IsMonster(c) && c.IsLevel(level) &&
           c.IsCanBeSpecialSummoned(call.e, call.tp, kSummon) &&
           Duel::GetLocationCountFromEx(call.tp, pair, c) > 0;
  }));
}

static Pick pair_pick(const Call& call) {
  return {
      .min = 2,
      .check =
          [call](const Group& pair) { return pair.size() == 2 && !fitting(call, pair).empty(); },
      .hint = HINTMSG_TOGRAVE};
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return aux::CanSelectGroup(candidates(call), pair_pick(call));
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void spop(const Call& call) {
  Group pair = aux::SelectUnselectGroup(call.tp, candidates(call), pair_pick(call));
  if (pair.size() != 2) return;
  Group called = fitting(call, pair);
  if (Duel::Release(pair, REASON_EFFECT) != 2) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, called);
  if (monster) Duel::SpecialSummon(monster, call.tp, kSummon);
}

static void initial_effect(Card c) {
  Activation(c).SetDescription(aux::Stringid(id, 0)).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK)
      .SetCondition(tdcon)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();

  Effect recover = Quick(c, LOCATION_SZONE)
                       .SetDescription(aux::Stringid(id, 2))
                       .SetCategory(CATEGORY_TOHAND)
                       .SetCountLimit(1, {}, EFFECT_COUNT_CODE_SINGLE)
                       .SetCost(Cost::PayLP(700))
                       .SetTarget(thtg)
                       .SetOperation(thop)
                       .Register();

  recover.Clone()
      .SetDescription(aux::Stringid(id, 3))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_URSARCTIC}};
}

}  // namespace c15758127
