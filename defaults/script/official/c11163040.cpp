// Each time a Kaiju monster is Special Summoned from the hand or Graveyard, place 1 Kaiju Counter
// on this card (max. 5). Once per turn: you can target 1 face-up Kaiju monster on the field;
// destroy it, and if you do, Special Summon 1 Kaiju monster with a different original name from
// your Deck to the same side of the field. If this card has 3 or more Kaiju Counters: you can send
// it to the Graveyard; add 1 Kaiju Spell/Trap from your Deck to your hand, except a card of this
// name.
#include "families/kaiju.h"

namespace c11163040 {

constexpr Passcode id = 11163040;

static void counterop(const Call& call) {
  if (call.eg.IsExists([](Card c) {
        return kaiju::Is(c) && c.IsPreviousLocation(LOCATION_HAND | LOCATION_GRAVE);
      })) {
    call.Handler().AddCounter(COUNTER_KAIJU, 1);
  }
}

// A Deck card that could replace the monster on its controller's side.
static bool replacement_exists(const Call& call, Card monster) {
  Passcode original = monster.GetOriginalCode();
  Player to = monster.GetControler();
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_DECK).Where([=, tp = call.tp](Card c) {
    return kaiju::Is(c) && c.GetOriginalCode() != original && !c.IsHasEffect(EFFECT_REVIVE_LIMIT) &&
           Duel::IsPlayerCanSpecialSummon(tp, c, {.type = SUMMON_TYPE_NONE, .to = to});
  }));
}

static bool destg(const Call& call) {
  auto destroyed = [call](Card c) {
    return c.IsFaceup() && kaiju::Is(c) && replacement_exists(call, c);
  };
  Query targets = Both(LOCATION_MZONE).Where(destroyed);
  if (call.chkc) return targets.Matches(call.chkc);
  if (call.IsProbe()) {
    return (Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -1 &&
            Duel::IsExistingTarget(Own(call.tp, LOCATION_MZONE).Where(destroyed))) ||
           (Duel::GetLocationCount(call.Opponent(), LOCATION_MZONE) > -1 &&
            Duel::IsExistingTarget(Opposing(call.tp, LOCATION_MZONE).Where(destroyed)));
  }
  Group target = step::Target(call.tp, HINTMSG_DESTROY, targets);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void desop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!step::RelatedSelf(call) || !tc) return;
  Player to = tc.GetControler();
  Passcode original = tc.GetOriginalCode();
  if (Duel::Destroy(tc, REASON_EFFECT) == 0 || Duel::GetLocationCount(to, LOCATION_MZONE) <= 0) {
    return;
  }
  Query replacements = Own(call.tp, LOCATION_DECK).Where([=, e = call.e, tp = call.tp](Card c) {
    return kaiju::Is(c) && !c.IsOriginalCode(original) &&
           c.IsCanBeSpecialSummoned(e, tp, {.type = SUMMON_TYPE_NONE, .to = to});
  });
  Card picked = step::SelectOne(call.tp, HINTMSG_SPSUMMON, replacements);
  if (!picked) return;
  Duel::BreakEffect();
  Duel::SpecialSummon(picked, call.tp, {.type = SUMMON_TYPE_NONE, .to = to});
}

static bool thcon(const Call& call) { return call.Handler().GetCounter(COUNTER_KAIJU) >= 3; }

static bool searched(Card c) { return kaiju::Is(c) && c.IsSpellTrap() && !c.IsCode(id); }

static void initial_effect(Card c) {
  c.EnableCounterPermit(COUNTER_KAIJU);
  c.SetCounterLimit(COUNTER_KAIJU, 5);
  Activation(c).Register();

  Watcher(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS).SetOperation(counterop).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(thcon)
      .SetCost(Cost::SelfToGrave)
      .Does(action::Search(Yours(LOCATION_DECK, searched), action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_KAIJU},
          .counter_place_list = {COUNTER_KAIJU}};
}

}  // namespace c11163040
