// 2 Level 8 monsters. Your opponent's card effects cannot target this card. Once per turn: you can
// detach 1 material from this card; choose 2 Dragon Number monsters with different names in your
// Extra Deck and/or Graveyard, other than cards of this card's name, Special Summon 1 of them and
// attach the other to it as material. For the rest of this turn, only that monster can attack, and
// you cannot Special Summon. You can use this effect of this card's name only once per turn.
#include "families/number.h"

namespace c28400508 {

constexpr Passcode id = 28400508;

static Group candidates(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_EXTRA | LOCATION_GRAVE).Where([](Card c) {
    return c.IsRace(RACE_DRAGON) && number::Is(c) && !c.IsCode(id);
  }));
}

static Filter summonable(const Call& call) {
  return [e = call.e, tp = call.tp](Card c) {
    if (!c.IsCanBeSpecialSummoned(e, tp)) return false;
    if (c.IsLocation(LOCATION_EXTRA)) return Duel::GetLocationCountFromEx(tp, {}, c) > 0;
    return Duel::GetLocationCount(tp, LOCATION_MZONE) > 0;
  };
}

static Pick pair(const Call& call) {
  return {.min = 2,
          .check = [summonable = summonable(call)](const Group& g) -> Verdict {
            return g.GetClassCount(&Card::GetCode) == 2 && g.IsExists(summonable);
          },
          .hint = HINTMSG_SELECT};
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return aux::CanSelectGroup(candidates(call), pair(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_EXTRA | LOCATION_GRAVE));
  return true;
}

// A monster that has left the field since is another one, which the lock holds back as well.
static bool not_summoned(Effect e, Card c) { return c != step::StillKept(e); }

static void summon(const Call& call) {
  Group cards = candidates(call);
  if (!aux::CanSelectGroup(cards, pair(call))) return;
  Group chosen = aux::SelectUnselectGroup(call.tp, cards, pair(call));
  if (chosen.size() != 2) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, chosen.Filter(summonable(call)));
  if (!monster || Duel::SpecialSummon(monster, call.tp) == 0) return;
  Duel::Overlay(monster, chosen.Filter([monster](Card c) { return c != monster; }));
  Effect lock = FieldEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
                    .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
                    .SetTarget(not_summoned)
                    .SetReset(RESET_PHASE | PHASE_END);
  step::Keep(lock, monster).RegisterFor(call.tp);
}

static void spop(const Call& call) {
  summon(call);
  step::LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON, aux::Stringid(id, 1));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 8, .count = 2});

  SingleEffect(c, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetValue(aux::tgoval)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_NUMBER},
          .xyz_number = 97};
}

}  // namespace c28400508
