// What the GOAT variants share whose monsters, destroyed by battle, take a card from their Deck and
// may find nothing there.
#pragma once

#include "families/goat.h"

namespace goat_battle_recruiters {

// Once the monster lies in the Graveyard; with `by_battle`, sent there by the battle too.
inline Callback InGrave(bool by_battle) {
  return [by_battle](const Call& call) {
    Card c = call.Handler();
    return c.IsLocation(LOCATION_GRAVE) && (!by_battle || c.IsReason(REASON_BATTLE));
  };
}

// A recruiter that may be activated with an empty-handed Deck: with a free Main Monster Zone, the
// player Special Summons from their Deck one monster that passes the filter, or up to as many as
// there are free zones with `several`; if there is none, the Deck is shown.
inline void AddRecruit(Card c, Passcode id, Filter wanted, bool by_battle, Position position,
                       bool several = false) {
  auto target = [](const Call& call) {
    if (call.IsProbe()) return step::HasRoom(call.tp);
    return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  };
  auto operation = [wanted, position, several](const Call& call) {
    int free = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
    if (free <= 0) return;
    int most = several ? step::MostAtOnce(call.tp, free) : 1;
    Query monsters = Own(call.tp, LOCATION_DECK).Where(wanted).Where(step::Summonable(call));
    Group chosen = step::Select(call.tp, HINTMSG_SPSUMMON, monsters, 1, most);
    if (chosen.empty()) {
      Duel::GoatConfirm(call.tp, LOCATION_DECK);
      return;
    }
    Duel::SpecialSummon(chosen, call.tp, {.position = position});
  };
  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(InGrave(by_battle))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

// A monster of the Attribute with 1500 or less ATK: what six of the recruiters call up.
inline Filter OfAttributeUpTo1500(Attribute attribute) {
  return [attribute](Card c) {
    return c.IsMonster() && c.IsAttribute(attribute) && c.IsAttackBelow(1500);
  };
}

// What a forced recruiter of copies does first to the Life Points, and whom.
struct LifeChange {
  Category category;
  bool to_opponent;
  int amount;
  int (*apply)(Player player, int amount);
};

inline int Gain(Player player, int amount) { return Duel::Recover(player, amount, REASON_EFFECT); }
inline int Burn(Player player, int amount) { return Duel::Damage(player, amount, REASON_EFFECT); }

// A forced recruiter: changes the Life Points, then, when that happened and there is a free Main
// Monster Zone, asks whether to Special Summon copies of the named monster from the Deck, as many
// as there are free zones; on yes with none there, the Deck is shown.
inline void AddCopiesRecruit(Card c, Passcode id, Passcode named, LifeChange life,
                             Position position) {
  auto target = [life](const Call& call) {
    if (call.IsProbe()) return true;
    Player player = life.to_opponent ? call.Opponent() : call.tp;
    Duel::SetOperationInfo(life.category, Amount(player, life.amount));
    return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(0, call.tp, LOCATION_DECK));
  };
  auto operation = [id, named, life, position](const Call& call) {
    Player player = life.to_opponent ? call.Opponent() : call.tp;
    if (life.apply(player, life.amount) == 0) return;
    int free = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
    if (free <= 0) return;
    if (step::IsOneAtATime(call.tp)) free = 1;
    Group copies =
        Duel::GetMatchingGroup(Own(call.tp, LOCATION_DECK)
                                   .Where([named](Card m) { return m.IsCode(named); })
                                   .Where(step::Summonable(call, {.position = position})));
    if (!Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) return;
    Duel::BreakEffect();
    if (copies.empty()) {
      Duel::GoatConfirm(call.tp, LOCATION_DECK);
      return;
    }
    Duel::SpecialSummon(step::Select(call.tp, HINTMSG_SPSUMMON, copies, 1, free), call.tp,
                        {.position = position});
  };
  ForcedTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(life.category | CATEGORY_SPECIAL_SUMMON)
      .SetCondition(InGrave(true))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

}  // namespace goat_battle_recruiters
