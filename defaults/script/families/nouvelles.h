// What the Nouvelles cards share: the mark that a Nouvelles monster summoned by a Nouvelles
// monster's effect bears, the pair that the Tributing monsters give up, and the Ritual Monster that
// they call from the hand or Deck in its place.
#pragma once

#include "card_script.h"

namespace nouvelles {

inline bool Is(Card c) { return c.IsSetCard(SET_NOUVELLES); }

inline constexpr SummonOptions kIgnoringReviveLimit = {.ignore_revive_limit = true};

inline bool summoned_by_nouvelles(const Call& call) {
  return call.re && call.re.IsMonsterEffect() && call.re.IsCardSetcode(SET_NOUVELLES);
}

// Special Summoned by the effect of a Nouvelles monster: the card marks itself under its own
// passcode, a mark that outlasts a temporary banishment and shows the description given.
inline void AddSummonedMark(Card c, int description) {
  Watcher(c, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabel(description)
      .SetCondition(summoned_by_nouvelles)
      .SetOperation([](const Call& call) {
        Card c = call.Handler();
        c.RegisterFlagEffect(
            c.GetOriginalCode(), RESET_EVENT | (RESETS_STANDARD & ~RESET_TEMP_REMOVE),
            {.property = EFFECT_FLAG_CLIENT_HINT,
             .reset_count = 1,
             .label = 0,
             .description = aux::Stringid(c.GetOriginalCode(), call.e.GetLabel())});
      })
      .Register();
}

// A Nouvelles Ritual Monster of one of those Levels, in the hand or Deck, that can be Special
// Summoned ignoring its revive limit.
inline Query RitualCalled(const Call& call, std::initializer_list<int> levels) {
  std::vector<int> wanted(levels);
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where([wanted, summonable = step::Summonable(call, kIgnoringReviveLimit)](Card c) {
        if (!Is(c) || !c.IsRitualMonster() || !summonable(c)) return false;
        for (int level : wanted) {
          if (c.IsLevel(level)) return true;
        }
        return false;
      });
}

// Tributes the pair, and then, if both went and a zone is free, calls the Ritual Monster.
inline void TributeAndCall(const Call& call, const Group& pair, std::initializer_list<int> levels) {
  if (pair.size() != 2 || Duel::Release(pair, REASON_EFFECT) != 2) return;
  if (!step::HasRoom(call.tp)) return;
  Card called = step::SelectOne(call.tp, HINTMSG_SPSUMMON, RitualCalled(call, levels));
  if (called) Duel::SpecialSummon(called, call.tp, kIgnoringReviveLimit);
}

}  // namespace nouvelles
